// Runs before the game: the preferences folder is mounted on the page's IndexedDB and read back
// from it, so the game starts with the progress of the last visit.
Module['preRun'] = Module['preRun'] || [];
// The file work before the game (this folder, and the data package put in its folders) needs
// no WebAssembly: it is done as soon as the script runs, while the WebAssembly is still on its
// way, rather than after it came (where the runtime would do it). The game still waits for it.
Module['preInit'] = Module['preInit'] || [];
Module['preInit'].push(function () {
  // The in-memory files ask whether what they are given is the WebAssembly's own memory, which
  // does not exist yet: until it does, an empty view answers no.
  if (typeof HEAP8 === 'undefined') HEAP8 = new Int8Array(0);
  while (Module['preRun'].length) Module['preRun'].shift()();
});
Module['preRun'].push(function () {
  addRunDependency('velvet-orchard-prefs');
  FS.mkdir('/prefs');
  FS.mount(IDBFS, {}, '/prefs');
  FS.syncfs(true, function (err) {
    if (err) console.warn('Velvet Orchard: the browser storage cannot be read; progress is kept for this visit only', err);
    Module.voPrefsMounted = !err;
    // The last save also sits in local storage, which a page that is closing always writes; it
    // wins when IndexedDB did not get that save before the page went.
    try {
      const file = '/prefs/prefs.json';
      const kept = JSON.parse(localStorage.getItem('velvet-orchard:' + file) || 'null');
      let stored = 0;
      try { stored = new Date(FS.stat(file).mtime).getTime(); } catch (e) {}
      if (kept && typeof kept.text === 'string' && kept.t > stored) FS.writeFile(file, kept.text);
    } catch (e) {
      console.warn('Velvet Orchard: the copy of the progress in local storage cannot be read', e);
    }
    removeRunDependency('velvet-orchard-prefs');
  });
});
