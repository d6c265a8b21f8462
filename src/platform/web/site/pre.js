// Runs before the game: the preferences folder is mounted on the page's IndexedDB and read back
// from it, so the game starts with the progress of the last visit.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  addRunDependency('velvet-orchard-prefs');
  FS.mkdir('/prefs');
  FS.mount(IDBFS, {}, '/prefs');
  FS.syncfs(true, function (err) {
    if (err) console.warn('Velvet Orchard: the browser storage cannot be read; progress is kept for this visit only', err);
    Module.voPrefsMounted = !err;
    removeRunDependency('velvet-orchard-prefs');
  });
});
