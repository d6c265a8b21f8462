// The editor's core in a worker: the page asks, the core answers, so painting, checking and bot
// runs never hold up the page. One worker paints and checks; a measurement runs in a worker of
// its own, which the page ends to stop it at once.
importScripts('editor-core.js');

const ready = EditorCore({mainScriptUrlOrBlob: 'editor-core.js', print: () => {},
                          printErr: () => {}});

// A run is played on a thread of the core; this worker waits for it on its event loop, which
// answers what the run's threads ask of the runtime.
async function play(core, m, run) {
  core.ccall('vo_editor_play_start', 'boolean',
             ['string', 'number', 'string', 'string', 'number', 'number', 'number'],
             [m.text, m.number, m.label, m.bot, m.skill, m.seed, run]);
  for (;;) {
    const at = core.ccall('vo_editor_play_result', 'number', [], []);
    if (at) return JSON.parse(core.UTF8ToString(at));
    await new Promise(r => setTimeout(r, 4));
  }
}

self.onmessage = async e => {
  const m = e.data;
  let core;
  try {
    core = await ready;
  } catch (err) {
    self.postMessage({id: m.id, type: 'failed', error: String(err)});
    return;
  }
  try {
    if (m.type === 'paint') {
      const ptr = core.ccall('vo_editor_paint', 'number', ['string', 'number', 'number'],
                             [m.name, m.size, m.size]);
      const pixels = ptr ? core.HEAPU8.slice(ptr, ptr + m.size * m.size * 4) : null;
      self.postMessage({id: m.id, type: 'paint', name: m.name, size: m.size, pixels},
                       pixels ? [pixels.buffer] : []);
    } else if (m.type === 'check') {
      const json = core.ccall('vo_editor_check', 'string', ['string'], [m.text]);
      self.postMessage({id: m.id, type: 'check', result: JSON.parse(json)});
    } else if (m.type === 'play') {
      self.postMessage({id: m.id, type: 'play', result: await play(core, m, m.run || 0)});
    } else if (m.type === 'measure') {
      for (let run = 0; run < m.runs; ++run) {
        const result = await play(core, m, run);
        self.postMessage({id: m.id, type: 'run', run, result});
        if (result.error) break;
      }
      self.postMessage({id: m.id, type: 'measured'});
    }
  } catch (err) {
    self.postMessage({id: m.id, type: 'failed', error: String(err && err.message || err)});
  }
};
