// The game's page in Debian's chromium, headless, played by touch as a player would: at a
// phone's size (390 x 844 CSS pixels, three device pixels each) and at a desktop's landscape
// 1280 x 720, where the portrait screen is letterboxed. Screenshots go to WEB_TEST_OUT (default
// build/web-test-output), never into the repository. Run by scripts/web-test.sh.
import assert from 'node:assert/strict';
import {mkdir, writeFile} from 'node:fs/promises';
import {dirname, join, resolve} from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {launchChromium} from './chromium.mjs';
import {serve} from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.env.WEB_SITE || join(here, '../../build/web/site'));
const out = resolve(process.env.WEB_TEST_OUT || join(here, '../../build/web-test-output'));
const port = Number(process.env.WEB_TEST_PORT || 8719);
// As the desktop's --offline: no simulated ad card comes over the screens at a random moment.
const url = `http://127.0.0.1:${port}/?offline`;
const figures = {};

let server, browser;

before(async () => {
  await mkdir(out, {recursive: true});
  server = await serve(site, port);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
  await writeFile(join(out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
});

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A page of the game with its console watched: any error fails the test that made it.
async function openGame(viewport, userAgent) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.emulate({viewport, userAgent});
  return {context, page, errors};
}

async function ask(page, query) {
  return JSON.parse(await page.evaluate((q) => Module.ccall('vo_web_probe', 'string', ['string'], [q]), query));
}

async function until(page, query, check, what, seconds = 15) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const answer = await ask(page, query);
    if (check(answer)) return answer;
    if (Date.now() > end) assert.fail(`${what} (last answer to "${query}": ${JSON.stringify(answer)})`);
    await sleep(100);
  }
}

async function load(page) {
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction('typeof Module !== "undefined" && Module.voFirstFrame !== undefined',
                             {timeout: 30000});
  return page.evaluate(() => ({
    firstFrame: Module.voFirstFrame,
    loaded: performance.getEntriesByType('navigation')[0].loadEventEnd,
    wasm: performance.getEntriesByType('resource').find((r) => r.name.endsWith('.wasm'))?.responseEnd,
  }));
}

async function tap(page, query) {
  const answer = await until(page, query, (a) => a.found, `nothing to tap for "${query}"`);
  await page.touchscreen.tap(answer.at.x, answer.at.y);
  return answer;
}

async function framesOver(page, ms) {
  const count = () => page.evaluate(() => ({ticks: Module.voTicks, drawn: Module.voDrawn}));
  const a = await count();
  await sleep(ms);
  const b = await count();
  return {ticks: b.ticks - a.ticks, drawn: b.drawn - a.drawn};
}

async function shot(page, name) {
  await page.screenshot({path: join(out, `${name}.png`)});
}

const Status = {Map: 0, Playing: 3};

describe('on a phone (390 x 844, pixel ratio 3, touch)', () => {
  const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
  const agent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                'Chrome/120.0 Mobile Safari/537.36';
  let game;
  before(async () => { game = await openGame(phone, agent); });
  after(async () => { await game.context.close(); });

  test('the start screen appears, sharp at the device pixel ratio', async () => {
    const t = await load(game.page);
    figures.phoneFirstFrameMs = Math.round(t.firstFrame);
    figures.phoneLoadEventMs = Math.round(t.loaded);
    figures.phoneWasmReceivedMs = Math.round(t.wasm);
    const state = await ask(game.page, 'state');
    assert.equal(state.screen, 'main');
    const canvas = await game.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return {w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight};
    });
    assert.equal(canvas.w, Math.round(canvas.cssW * 3), 'the canvas has a device pixel per pixel');
    assert.equal(canvas.h, Math.round(canvas.cssH * 3));
    await sleep(500);
    await shot(game.page, 'phone-1-start');
    assert.deepEqual(game.errors, []);
  });

  test('a tap on Play opens the map, a tap on level 1 and its Play start the level', async () => {
    await tap(game.page, 'button:Canvas/BottomButtons/Play');
    await until(game.page, 'state', (s) => s.screen === 'game' && s.status === Status.Map, 'no map');
    await sleep(600);
    await shot(game.page, 'phone-2-map');
    await tap(game.page, 'marker:1');
    await until(game.page, 'active:CanvasGlobal/MenuPlay', (a) => a.active, 'no start window');
    await sleep(700);  // the window's opening animation
    await tap(game.page, 'button:CanvasGlobal/MenuPlay/Image/Play');
    const s = await until(game.page, 'state', (s) => s.status === Status.Playing && s.settled,
                          'the level never became playable', 20);
    assert.equal(s.level, 1);
    await shot(game.page, 'phone-3-level');
    // Sound started with the first touch, as browsers require, and the clips are being made.
    const sound = await game.page.evaluate(() => ({
      state: Module.voAudio.ctx && Module.voAudio.ctx.state,
      made: Module.voAudio.buffers.filter(Boolean).length,
    }));
    assert.equal(sound.state, 'running', 'no sound after the first touch');
    assert.ok(sound.made > 0, 'no clip was made');
    figures.phoneClipsMadeAtLevelStart = sound.made;
    assert.deepEqual(game.errors, []);
  });

  test('a touch swap makes a line', async () => {
    const before = await ask(game.page, 'state');
    const move = await until(game.page, 'move', (m) => m.found, 'the move search found no move');
    const t = game.page.touchscreen;
    await t.touchStart(move.from.x, move.from.y);
    for (let i = 1; i <= 6; ++i) {
      await sleep(16);
      await t.touchMove(move.from.x + (move.to.x - move.from.x) * i / 6,
                        move.from.y + (move.to.y - move.from.y) * i / 6);
    }
    await t.touchEnd();
    await until(game.page, 'state', (s) => s.score > before.score, 'the swap scored nothing');
    await until(game.page, 'state', (s) => s.settled, 'the board never settled');
    await shot(game.page, 'phone-4-after-swap');
    assert.deepEqual(game.errors, []);
  });

  test('the pause window opens and closes, by its buttons and by the back button', async () => {
    await tap(game.page, 'button:Pause');
    await until(game.page, 'active:CanvasGlobal/MenuPause', (a) => a.active, 'no pause window');
    await sleep(800);
    await shot(game.page, 'phone-5-pause');
    // The paused level is a still screen: the game runs its frames, the picture is redrawn only
    // when something in it changes (a picture painted again at the size it settled at).
    // Its pictures settle first: each is painted once more at its size on this screen, a redraw
    // each, one a frame at most; then nothing changes.
    let still;
    for (let i = 0; i < 8; ++i) {
      still = await framesOver(game.page, 1000);
      if (still.drawn * 5 <= still.ticks) break;
    }
    figures.phoneStillScreenFramesRun = still.ticks;
    figures.phoneStillScreenFramesDrawn = still.drawn;
    assert.ok(still.ticks > 10, 'the game stopped running frames');
    assert.ok(still.drawn * 5 <= still.ticks,
              `a still screen was drawn ${still.drawn} times in ${still.ticks} frames`);
    await tap(game.page, 'button:CanvasGlobal/MenuPause/Image/Play');
    await until(game.page, 'active:CanvasGlobal/MenuPause', (a) => !a.active, 'pause stayed open');
    await until(game.page, 'state', (s) => s.status === Status.Playing, 'the level did not go on');
    // The browser's back is the game's back: it pauses the level instead of leaving the page.
    await game.page.goBack();
    await until(game.page, 'active:CanvasGlobal/MenuPause', (a) => a.active, 'back did not pause');
    assert.equal(new URL(game.page.url()).pathname, '/', 'back left the page');
    assert.equal((await ask(game.page, 'state')).screen, 'game');
    await sleep(500);
    await tap(game.page, 'button:CanvasGlobal/MenuPause/Image/Play');
    await until(game.page, 'active:CanvasGlobal/MenuPause', (a) => !a.active, 'pause stayed open');
    // Escape is the back key too.
    await game.page.keyboard.press('Escape');
    await until(game.page, 'active:CanvasGlobal/MenuPause', (a) => a.active, 'Escape did not pause');
    await sleep(500);
    await tap(game.page, 'button:CanvasGlobal/MenuPause/Image/Play');
    await until(game.page, 'active:CanvasGlobal/MenuPause', (a) => !a.active, 'pause stayed open');
    assert.deepEqual(game.errors, []);
  });

  test('a hidden page pauses the game and saves; a reload keeps the progress', async () => {
    const lives = (await ask(game.page, 'pref:Lifes')).int;
    // What a phone does when the player switches apps.
    const session = await game.page.createCDPSession();
    await session.send('Emulation.setFocusEmulationEnabled', {enabled: false});
    await game.page.evaluate(() => {
      Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const paused = await ask(game.page, 'state');
    assert.equal(paused.paused, true);
    assert.equal((await ask(game.page, 'pref:DateOfExit')).has, true, 'no exit time written');
    await game.page.evaluate(() => {
      Object.defineProperty(document, 'hidden', {configurable: true, get: () => false});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    assert.equal((await ask(game.page, 'state')).paused, false);
    // IndexedDB is written asynchronously after the save.
    await sleep(800);
    const again = await load(game.page);
    figures.phoneReloadFirstFrameMs = Math.round(again.firstFrame);
    const afterReload = await ask(game.page, 'pref:Lifes');
    assert.equal(afterReload.has, true, 'the lives were not kept');
    assert.equal(afterReload.int, lives, 'the life spent on level 1 came back after a reload');
    await tap(game.page, 'button:Canvas/BottomButtons/Play');
    await until(game.page, 'state', (s) => s.status === Status.Map, 'no map after the reload');
    await sleep(600);
    await shot(game.page, 'phone-6-map-after-reload');
    const map = await framesOver(game.page, 1000);
    figures.phoneMapFramesRun = map.ticks;
    figures.phoneMapFramesDrawn = map.drawn;
    assert.deepEqual(game.errors, []);
  });

  test('the page installs, and after the first visit it starts without a network', async () => {
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    const session = await game.page.createCDPSession();
    const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
    // The test's own browser context is a private one, where nothing installs; any other reason
    // is the page's.
    const reasons = installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito');
    assert.deepEqual(reasons, [], 'the browser would not install the page');
    const kept = await game.page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith('velvet-orchard-')));
      return (await cache.keys()).map((r) => new URL(r.url).pathname);
    });
    for (const f of ['/', '/velvet-orchard.js', '/velvet-orchard.wasm', '/velvet-orchard.data'])
      assert.ok(kept.includes(f), `${f} is not kept for offline play`);
    await game.page.setOfflineMode(true);
    try {
      await load(game.page);
      assert.equal((await ask(game.page, 'state')).screen, 'main');
      await sleep(300);
      await shot(game.page, 'phone-7-offline');
    } finally {
      await game.page.setOfflineMode(false);
    }
    assert.deepEqual(game.errors, []);
  });
});

describe('on a desktop (1280 x 720 landscape)', () => {
  let game;
  before(async () => { game = await openGame({width: 1280, height: 720, deviceScaleFactor: 1}, undefined); });
  after(async () => { await game.context.close(); });

  test('the portrait screen is letterboxed in the middle, and the mouse plays', async () => {
    const t = await load(game.page);
    figures.desktopFirstFrameMs = Math.round(t.firstFrame);
    const play = await until(game.page, 'button:Canvas/BottomButtons/Play', (a) => a.found, 'no Play');
    // 720 x 1280 fitted into 720 pixels of height: 405 wide, with bars of 437.5 on each side.
    const box = {x: (1280 - 405) / 2, w: 405};
    assert.ok(play.at.x > box.x && play.at.x < box.x + box.w, 'Play is outside the portrait box');
    await sleep(500);
    await shot(game.page, 'desktop-1-start');
    const corner = await game.page.evaluate(() => {
      const c = document.getElementById('canvas');
      const gl = c.getContext('webgl2');
      const px = new Uint8Array(4);
      gl.readPixels(5, 5, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, px);
      return Array.from(px);
    });
    assert.deepEqual(corner.slice(0, 3), [0, 0, 0], 'the bars beside the portrait screen are black');
    await game.page.mouse.click(play.at.x, play.at.y);
    await until(game.page, 'state', (s) => s.screen === 'game', 'a click on Play did nothing');
    await sleep(1500);  // the markers' pop-in
    await shot(game.page, 'desktop-2-map');
    assert.deepEqual(game.errors, []);
  });
});

describe('without WebGL (the 2D canvas fallback)', () => {
  let game;
  before(async () => { game = await openGame({width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true}, undefined); });
  after(async () => { await game.context.close(); });

  test('the start screen is drawn and Play opens the map', async () => {
    await game.page.goto(`${url}&draw=2d`, {waitUntil: 'load'});
    await game.page.waitForFunction('typeof Module !== "undefined" && Module.voFirstFrame !== undefined',
                                    {timeout: 30000});
    const kind = await game.page.evaluate(() => !!document.getElementById('canvas').getContext('2d'));
    assert.equal(kind, true, 'the canvas is not a 2D one');
    await sleep(500);
    await shot(game.page, 'canvas2d-1-start');
    await tap(game.page, 'button:Canvas/BottomButtons/Play');
    await until(game.page, 'state', (s) => s.screen === 'game', 'a tap on Play did nothing');
    await sleep(600);
    await shot(game.page, 'canvas2d-2-map');
    assert.deepEqual(game.errors, []);
  });
});
