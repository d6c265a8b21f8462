// The game's page in Debian's chromium, headless, played by touch as a player would: at a
// phone's size (390 x 844 CSS pixels, three device pixels each), at a small phone's and a
// tablet's, turned sideways, on a slow network and processor, and at a desktop's landscape
// 1280 x 720, where the portrait screen sits in the middle of its backdrop. Screenshots go to WEB_TEST_OUT (default
// build/web-test-output), never into the repository. Run by scripts/web-test.sh.
import assert from 'node:assert/strict';
import {mkdir, writeFile} from 'node:fs/promises';
import {dirname, join, resolve} from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {inflateSync} from 'node:zlib';

import {PredefinedNetworkConditions} from 'puppeteer-core';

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
    page: performance.getEntriesByType('navigation')[0].responseEnd,
    wasm: performance.getEntriesByType('resource').find((r) => r.name.endsWith('.wasm'))?.responseEnd,
    runtime: performance.getEntriesByName('velvet-orchard-runtime')[0]?.startTime,
  }));
}

async function tap(page, query) {
  const answer = await until(page, query, (a) => a.found, `nothing to tap for "${query}"`);
  await page.touchscreen.tap(answer.at.x, answer.at.y);
  return answer;
}

async function framesOver(page, ms) {
  const count = () => page.evaluate(() => ({ticks: Module.voTicks, drawn: Module.voDrawn, drift: Module.voDrift}));
  const a = await count();
  await sleep(ms);
  const b = await count();
  return {ticks: b.ticks - a.ticks, drawn: b.drawn - a.drawn, drift: b.drift - a.drift};
}

async function shot(page, name) {
  const png = await page.screenshot({path: join(out, `${name}.png`)});
  return decodePng(Buffer.from(png));
}

// The pixels of a screenshot (8-bit RGB or RGBA, as chromium writes them): {width, height, at}.
function decodePng(png) {
  let width = 0, height = 0, channels = 0;
  const parts = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at), type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = {2: 3, 6: 4}[body[9]];
      assert.ok(body[8] === 8 && channels, 'a screenshot of another kind of PNG');
    } else if (type === 'IDAT') {
      parts.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(parts)), stride = width * channels;
  const px = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? px[y * stride + x - channels] : 0;
      const b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? px[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predict = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      px[y * stride + x] = (line[x] + predict) & 255;
    }
  }
  return {width, height, px, at: (x, y) => Array.from(px.subarray(y * stride + x * channels, y * stride + x * channels + 3))};
}

// The backdrop reaches every edge of the display: no black bar along any side.
function assertNoBars(picture, where) {
  const {width: w, height: h} = picture;
  const spots = {top: [w / 2, 1], bottom: [w / 2, h - 2], left: [1, h / 2], right: [w - 2, h / 2],
                 'top left': [1, 1], 'bottom right': [w - 2, h - 2]};
  for (const [side, [x, y]] of Object.entries(spots)) {
    const [r, g, b] = picture.at(Math.floor(x), Math.floor(y));
    assert.ok(r + g + b > 24, `${where}: the ${side} edge is black (${r}, ${g}, ${b})`);
  }
}

// The CPU a page costs over `ms`: its main thread's tasks and the GPU process, in seconds.
async function cpuOver(page, ms) {
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const browserSession = await browser.target().createCDPSession();
  const read = async () => {
    const {metrics} = await session.send('Performance.getMetrics');
    const {processInfo} = await browserSession.send('SystemInfo.getProcessInfo');
    return {task: metrics.find((m) => m.name === 'TaskDuration').value,
            gpu: processInfo.filter((p) => p.type === 'GPU').reduce((t, p) => t + p.cpuTime, 0)};
  };
  const a = await read();
  const frames = await framesOver(page, ms);
  const b = await read();
  await session.detach();
  await browserSession.detach();
  const round = (x) => Math.round(x * 100) / 100;
  return {...frames, cpu: round(b.task - a.task + b.gpu - a.gpu), page: round(b.task - a.task),
          gpu: round(b.gpu - a.gpu)};
}

const Status = {Map: 0, Playing: 3};

describe('on a phone (390 x 844, pixel ratio 3, touch)', () => {
  const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
  const agent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                'Chrome/120.0 Mobile Safari/537.36';
  let game;
  before(async () => { game = await openGame(phone, agent); });
  after(async () => { await game.context.close(); });

  test('the start screen appears, sharp at the device pixel ratio, filling the display', async () => {
    server.sent.bytes = 0;
    server.sent.files.length = 0;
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
    assertNoBars(await shot(game.page, 'phone-1-start'), 'the start screen');
    // One download: the worker keeps what the visit fetched, from the browser's own cache.
    const kept = await game.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith('velvet-orchard-')));
      return (await cache.keys()).length;
    });
    assert.ok(kept >= 5, `the worker kept ${kept} files`);
    figures.phoneFirstVisitBytes = server.sent.bytes;
    figures.phoneFirstVisitFiles = server.sent.files.map(([f, n]) => `${f} ${n}`);
    const game_ = server.sent.files.filter(([f]) => /velvet-orchard\./.test(f));
    assert.equal(game_.length, 3, `the game's files were sent ${game_.length} times: ${JSON.stringify(game_)}`);
    assert.ok(server.sent.bytes < 1000000, `a first visit downloads ${server.sent.bytes} bytes`);
    assert.deepEqual(game.errors, []);
  });

  test('a tap on Play opens the map, a tap on level 1 and its Play start the level', async () => {
    await tap(game.page, 'button:Canvas/BottomButtons/Play');
    await until(game.page, 'state', (s) => s.screen === 'game' && s.status === Status.Map, 'no map');
    await sleep(600);
    assertNoBars(await shot(game.page, 'phone-2-map'), 'the map');
    await tap(game.page, 'marker:1');
    await until(game.page, 'active:CanvasGlobal/MenuPlay', (a) => a.active, 'no start window');
    await sleep(700);  // the window's opening animation
    await tap(game.page, 'button:CanvasGlobal/MenuPlay/Image/Play');
    const s = await until(game.page, 'state', (s) => s.status === Status.Playing && s.settled,
                          'the level never became playable', 20);
    assert.equal(s.level, 1);
    assertNoBars(await shot(game.page, 'phone-3-level'), 'the level');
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
    // Left alone, the level only drifts (breathing fruit, the hint's pulse, the tutorial's
    // hand): drawn at the desktop's slow rate, not at every animation frame, and stepped at the
    // calm rate in between.
    await sleep(1200);  // the second after a touch is drawn in full
    const idle = await cpuOver(game.page, 15000);
    figures.phoneIdleLevelFramesRun = idle.ticks;
    figures.phoneIdleLevelFramesDrawn = idle.drawn;
    figures.phoneIdleLevelFramesDrawnForDrift = idle.drift;
    figures.phoneIdleLevelCpuSeconds = idle.cpu;
    figures.phoneIdleLevelCpuSplit = `page ${idle.page} s, GPU process ${idle.gpu} s`;
    assert.ok(idle.ticks > 100, 'the game stopped running frames');
    // Its idle loops are drawn at most 8 times a second (a frame or two more for a picture
    // painted again at the size it settles at). Real changes come on top and at once: the hint
    // starting, a picture settling; they vary with the board, so they get a looser bound.
    assert.ok(idle.drift <= 8 * 15 + 2, `an idle level drifted in ${idle.drift} frames in 15 s`);
    assert.ok(idle.drift <= idle.drawn);
    assert.ok(idle.drawn <= 12 * 15, `an idle level was drawn ${idle.drawn} times in 15 s`);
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
    const paused = await cpuOver(game.page, 15000);
    figures.phonePausedLevelFramesDrawn = paused.drawn;
    figures.phonePausedLevelCpuSeconds = paused.cpu;
    figures.phonePausedLevelCpuSplit = `page ${paused.page} s, GPU process ${paused.gpu} s`;
    figures.phoneIdleToPausedCpu = Math.round(figures.phoneIdleLevelCpuSeconds / paused.cpu * 100) / 100;
    console.log(`idle level: ${figures.phoneIdleLevelFramesDrawn} frames drawn of ` +
                `${figures.phoneIdleLevelFramesRun} run in 15 s, CPU ${figures.phoneIdleLevelCpuSeconds} s ` +
                `(${figures.phoneIdleLevelCpuSplit}); paused level ${paused.drawn} drawn, CPU ${paused.cpu} s ` +
                `(${figures.phonePausedLevelCpuSplit}): ${figures.phoneIdleToPausedCpu} times the paused level`);
    // The idle level's frames and the pause window were drawn again only where they changed,
    // over the picture kept from before: drawn whole (as after a resize), it is the same picture.
    const parts = await shot(game.page, 'phone-5-pause-parts');
    const drawn = await game.page.evaluate(() => Module.voDrawn);
    await game.page.evaluate(() => window.dispatchEvent(new Event('resize')));
    await game.page.waitForFunction((n) => Module.voDrawn > n, {}, drawn);
    await sleep(200);
    const whole = await shot(game.page, 'phone-5-pause-whole');
    assert.equal(whole.width, parts.width);
    let differing = 0;
    for (let i = 0; i < whole.px.length; ++i) differing += whole.px[i] !== parts.px[i];
    assert.equal(differing, 0, 'the picture drawn in parts differs from the one drawn whole');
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
    const fetched = await game.page.evaluate(() => performance.getEntriesByType('resource')
      .map((r) => new URL(r.name).pathname).filter((p) => /^\/velvet-orchard\./.test(p)));
    assert.equal(fetched.length, 3, `the page fetched ${fetched}`);
    for (const f of ['/', ...fetched]) assert.ok(kept.includes(f), `${f} is not kept for offline play`);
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

describe('leaving the page', () => {
  let game;
  before(async () => { game = await openGame({width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true}, undefined); });
  after(async () => { await game.context.close(); });

  test('what the page saves as it goes is there after a reload, with no hiding before it', async () => {
    await load(game.page);
    await tap(game.page, 'button:Canvas/BottomButtons/Play');
    await until(game.page, 'state', (s) => s.screen === 'game', 'no map');
    // Nothing has written the exit time yet: only the save made as the page goes will.
    assert.equal((await ask(game.page, 'pref:DateOfExit')).has, false);
    await load(game.page);  // a reload straight away: pagehide, then the new page
    assert.equal((await ask(game.page, 'pref:DateOfExit')).has, true,
                 'the save made on pagehide was lost');
    assert.deepEqual(game.errors, []);
  });
});

const phoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                   'Chrome/120.0 Mobile Safari/537.36';

// A page of its own for one test, closed after it; no console error may have come up.
async function withGame(viewport, body) {
  const game = await openGame(viewport, phoneAgent);
  try {
    await body(game);
    assert.deepEqual(game.errors, []);
  } finally {
    await game.context.close();
  }
}
const phoneView = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

describe('on other displays: a small phone, a tablet, a notch, turned sideways', () => {
  for (const [name, width, height, ratio] of [['small', 320, 568, 2], ['tablet', 820, 1180, 2]]) {
    test(`${name} (${width} x ${height}): the backdrop fills it, the game plays inside it`, async () => {
      await withGame({width, height, deviceScaleFactor: ratio, isMobile: true, hasTouch: true}, async (game) => {
        await load(game.page);
        await sleep(400);
        assertNoBars(await shot(game.page, `${name}-1-start`), 'the start screen');
        const play = await tap(game.page, 'button:Canvas/BottomButtons/Play');
        assert.ok(play.at.x > 0 && play.at.x < width && play.at.y > 0 && play.at.y < height);
        await until(game.page, 'state', (s) => s.screen === 'game' && s.status === Status.Map, 'no map');
        await sleep(800);
        assertNoBars(await shot(game.page, `${name}-2-map`), 'the map');
      });
    });
  }

  test('a notch and a home bar: the game keeps inside the safe area, the backdrop goes past it', async () => {
    await withGame(phoneView, async (game) => {
      const session = await game.page.createCDPSession();
      await session.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: 120, bottom: 60}});
      await load(game.page);
      await sleep(400);
      assertNoBars(await shot(game.page, 'notch-1-start'), 'the start screen');
      // Between the insets the portrait screen is 664 high, from y 120 (in the middle of all
      // 844 it would start at 75).
      const top = await until(game.page, 'button:Canvas/Exit', (a) => a.found, 'no exit button');
      const play = await until(game.page, 'button:Canvas/BottomButtons/Play', (a) => a.found, 'no Play');
      assert.ok(top.at.y > 120 + 25, `the top button is under the notch (y ${top.at.y})`);
      assert.ok(play.at.y < 844 - 60, `Play is on the home bar (y ${play.at.y})`);
      await game.page.touchscreen.tap(play.at.x, play.at.y);
      await until(game.page, 'state', (s) => s.screen === 'game', 'a tap on Play did nothing');
      await sleep(800);
      assertNoBars(await shot(game.page, 'notch-2-map'), 'the map');
    });
  });

  test('turned sideways, the phone asks to be turned upright and the game waits', async () => {
    await withGame(phoneView, async (game) => {
      await load(game.page);
      const hint = () => game.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
      assert.equal(await hint(), 'none');
      await game.page.setViewport({width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                                   isLandscape: true});
      await game.page.waitForFunction(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
      await until(game.page, 'state', (s) => s.paused, 'the game went on under the hint');
      await sleep(400);
      assertNoBars(await shot(game.page, 'sideways-1-hint'), 'sideways');
      await game.page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
      await game.page.waitForFunction(() => getComputedStyle(document.getElementById('turn')).display === 'none');
      await until(game.page, 'state', (s) => !s.paused, 'the game stayed paused upright');
      await tap(game.page, 'button:Canvas/BottomButtons/Play');
      await until(game.page, 'state', (s) => s.screen === 'game', 'a tap on Play did nothing');
    });
  });
});

describe('a first visit on a slow phone (fast 4G, a processor four times slower)', () => {
  test('the first frame, from the start of the navigation', async (t) => {
    // Three first visits, each in a browser context of its own (nothing cached), as one is at
    // the mercy of whatever else the machine does; the middle one is the figure.
    const visits = [];
    for (let n = 0; n < 3; ++n) {
      await withGame(phoneView, async (game) => {
        const session = await game.page.createCDPSession();
        await game.page.emulateNetworkConditions(PredefinedNetworkConditions['Fast 4G']);
        await session.send('Emulation.setCPUThrottlingRate', {rate: 4});
        visits.push(await load(game.page));
        if (n === 0) await shot(game.page, 'slow-1-start');
        assert.equal((await ask(game.page, 'state')).screen, 'main');
      });
    }
    visits.sort((a, b) => a.firstFrame - b.firstFrame);
    const middle = visits[1];
    const ms = (x) => Math.round(x);
    // Figures for docs/web.md, not aims the test holds the machine to; the bound only catches a
    // page that hangs on its way to the first frame.
    figures.slowPhoneFirstFrameMs = ms(middle.firstFrame);
    figures.slowPhoneFirstFramesMs = visits.map((v) => ms(v.firstFrame));
    figures.slowPhonePageReceivedMs = ms(middle.page);
    figures.slowPhoneWasmReceivedMs = ms(middle.wasm);
    figures.slowPhoneRuntimeReadyMs = ms(middle.runtime);
    t.diagnostic(`first frame with fast 4G and a processor 4x slower: ${visits.map((v) => ms(v.firstFrame)).join(', ')} ms ` +
                 `(the middle one: page in at ${ms(middle.page)}, WebAssembly in at ${ms(middle.wasm)}, ` +
                 `ready to start at ${ms(middle.runtime)} ms)`);
    assert.ok(middle.firstFrame < 20000, `the first frame came after ${ms(middle.firstFrame)} ms`);
  });
});

describe('on a desktop (1280 x 720 landscape)', () => {
  let game;
  before(async () => { game = await openGame({width: 1280, height: 720, deviceScaleFactor: 1}, undefined); });
  after(async () => { await game.context.close(); });

  test('the portrait screen is in the middle with its backdrop around it, and the mouse plays', async () => {
    const t = await load(game.page);
    figures.desktopFirstFrameMs = Math.round(t.firstFrame);
    const play = await until(game.page, 'button:Canvas/BottomButtons/Play', (a) => a.found, 'no Play');
    // 720 x 1280 fitted into 720 pixels of height: 405 wide, with bars of 437.5 on each side.
    const box = {x: (1280 - 405) / 2, w: 405};
    assert.ok(play.at.x > box.x && play.at.x < box.x + box.w, 'Play is outside the portrait box');
    await sleep(500);
    // The backdrop reaches past the portrait screen to the window's edges, as on a phone.
    assertNoBars(await shot(game.page, 'desktop-1-start'), 'a landscape window');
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
    const drawn = await game.page.evaluate(() => Module.voDrawn);
    assert.ok(drawn > 0, 'the 2D canvas counted no drawn frame');
    const still = await framesOver(game.page, 1000);
    figures.canvas2dStartFramesRun = still.ticks;
    figures.canvas2dStartFramesDrawn = still.drawn;
    await tap(game.page, 'button:Canvas/BottomButtons/Play');
    await until(game.page, 'state', (s) => s.screen === 'game', 'a tap on Play did nothing');
    await sleep(600);
    await shot(game.page, 'canvas2d-2-map');
    // The 2D canvas counts its frames as WebGL does, by the same rules: the map left alone (its
    // markers settled) is drawn at most at the drift rate.
    await sleep(2000);
    const map = await framesOver(game.page, 3000);
    figures.canvas2dMapFramesRun = map.ticks;
    figures.canvas2dMapFramesDrawn = map.drawn;
    assert.ok(map.ticks > 10, 'the game stopped running frames');
    assert.ok(map.drawn <= 8 * 3 + 2, `the 2D canvas drew the map ${map.drawn} times in 3 s`);
    assert.deepEqual(game.errors, []);
  });
});
