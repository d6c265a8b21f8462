// The level editor (editor.html) in Debian's chromium, headless, used as a designer would: on a
// laptop's window (1280 x 800, the mouse) a shipped level is opened, saved back unchanged, painted,
// checked, measured by a bot and saved again; on a tablet held upright (820 x 1180, touch) a
// finger paints, and Play opens the game on the draft. Screenshots go to WEB_TEST_OUT (default
// build/web-test-output). Run by scripts/web-test.sh after the game's own browser test.
import assert from 'node:assert/strict';
import {mkdir, mkdtemp, readFile, readdir, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {launchChromium} from './chromium.mjs';
import {serve} from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.env.WEB_SITE || join(here, '../../build/web/site'));
const out = resolve(process.env.WEB_TEST_OUT || join(here, '../../build/web-test-output'));
const levels = resolve(here, '../../data/Levels');
const port = Number(process.env.WEB_EDITOR_TEST_PORT || 8721);
const url = `http://127.0.0.1:${port}/editor.html`;

let server, browser, scratch;

before(async () => {
  await mkdir(out, {recursive: true});
  scratch = await mkdtemp(join(tmpdir(), 'vo-editor-'));
  server = await serve(site, port);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
  if (scratch) await rm(scratch, {recursive: true, force: true});
});

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function openEditor(viewport) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.emulate({viewport, userAgent: await browser.userAgent()});
  const downloads = await mkdtemp(join(scratch, 'downloads-'));
  const cdp = await page.createCDPSession();
  // Downloads of this context (the Save button's) land in a folder of the test's own.
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads,
                                                 browserContextId: context.id});
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForSelector('body[data-ready="1"]', {timeout: 60000});
  return {context, page, errors, downloads};
}

// Opens a file through the page's file picker and waits until the checker has read it.
async function openFile(page, file) {
  const input = await page.$('#open');
  await input.uploadFile(file);
  await page.waitForFunction((name) => editor.name === name && editor.checked === editor.doc.text(),
                             {timeout: 30000}, file.split('/').pop());
}

// Clicks Save and reads the downloaded file back.
async function save(page, downloads, name) {
  for (const f of await readdir(downloads)) await rm(join(downloads, f));
  await page.click('#save');
  const file = join(downloads, name);
  for (let i = 0; i < 100; ++i) {
    try {
      const names = await readdir(downloads);
      if (names.includes(name)) return await readFile(file);
    } catch {}
    await sleep(100);
  }
  assert.fail(`no ${name} was downloaded`);
}

async function cellCentre(page, r, c) {
  return page.evaluate((r, c) => {
    const b = document.getElementById('board').getBoundingClientRect();
    return {x: b.left + (c + 0.5) * b.width / editor.doc.cols, y: b.top + (r + 0.5) * b.height / editor.doc.rows};
  }, r, c);
}

describe('on a laptop (1280 x 800, the mouse)', () => {
  let editor;
  before(async () => { editor = await openEditor({width: 1280, height: 800}); });
  after(async () => { await editor.context.close(); });

  test('a shipped level opens, saves back byte for byte, paints, checks, measures and saves the edit', async () => {
    const {page, downloads} = editor;
    const shipped = join(levels, '7.txt');
    const original = await readFile(shipped);
    await openFile(page, shipped);
    assert.deepEqual(await page.evaluate(() => [editor.doc.cols, editor.doc.rows, editor.doc.mode]), [8, 8, 1]);
    assert.ok((await save(page, downloads, '7.txt')).equals(original), 'an unedited save changed the file');

    // A stroke with the solid block over three cells of the second row.
    await page.click('.tool[data-kind=obstacle][data-digit="4"]');
    const from = await cellCentre(page, 1, 1), to = await cellCentre(page, 1, 3);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, {steps: 8});
    await page.mouse.up();
    assert.deepEqual(await page.evaluate(() => editor.doc.cells[1].slice(0, 5)), ['10', '14', '14', '14', '10']);

    // Measured by the lookahead bot (its copies run on the core's second thread).
    await page.select('#bot', 'lookahead');
    await page.$eval('#runs', (e) => { e.value = '3'; e.dispatchEvent(new Event('change')); });
    await page.click('#measure-go');
    await page.waitForFunction(() => document.getElementById('results').dataset.runs === '3' &&
                               !document.getElementById('measure-go').disabled, {timeout: 240000});
    const results = await page.$eval('#results', (e) => e.textContent);
    assert.match(results, /Win rate\d+ % \(95 %: \d+ % to \d+ %\)/);
    assert.match(results, /Stars 0\/1\/2\/3\d+ \/ \d+ \/ \d+ \/ \d+/);
    await page.screenshot({path: join(out, 'editor-1280x800.png')});

    // Stop ends a long measurement at once, with the runs so far shown.
    await page.select('#bot', 'greedy');
    await page.$eval('#runs', (e) => { e.value = '500'; e.dispatchEvent(new Event('change')); });
    await page.click('#measure-go');
    await page.waitForFunction(() => Number(document.getElementById('results').dataset.runs) >= 2, {timeout: 60000});
    await page.click('#measure-stop');
    const stopped = await page.$eval('#results', (e) => Number(e.dataset.runs));
    await sleep(1000);
    assert.equal(await page.$eval('#results', (e) => Number(e.dataset.runs)), stopped);
    assert.ok(stopped < 500);
    assert.equal(await page.$eval('#measure-go', (e) => e.disabled), false);

    const edited = (await save(page, downloads, '7.txt')).toString('utf8').split('\n');
    const lines = original.toString('utf8').split('\n');
    assert.equal(edited.length, lines.length);
    assert.deepEqual(lines.map((l, i) => (l === edited[i] ? null : i)).filter((i) => i !== null), [8]);
    assert.equal(edited[8], '10 14 14 14 10 10 10 10');
    assert.deepEqual(editor.errors, []);
  });

  test("the checker's findings sit on the cells they name, the others in the list", async () => {
    const {page} = editor;
    const file = join(scratch, 'odd.txt');
    await writeFile(file, 'MODE 0\nSIZE 3/2\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 300/200/900\n' +
                          'COLLECT COUNT 0/0\nCOLLECT ITEMS 0/0\n10 43 10\n10 10\n');
    await openFile(page, file);
    const seen = await page.evaluate(() => ({
      cells: [...editor.cellFindings.keys()], rows: [...editor.rowFindings.keys()],
      list: [...document.querySelectorAll('#findings li')].map((li) => li.textContent),
      starsFlagged: document.getElementById('star2').classList.contains('field-flag'),
    }));
    assert.deepEqual(seen.cells, ['0,1']);
    assert.deepEqual(seen.rows, [1]);
    assert.ok(seen.starsFlagged);
    assert.ok(seen.list.some((t) => /row 1, col 2.*43/.test(t)), seen.list.join('\n'));
    assert.ok(seen.list.some((t) => /do not rise/.test(t)), seen.list.join('\n'));
    assert.deepEqual(editor.errors, []);
  });
});

describe('on a tablet (820 x 1180, touch)', () => {
  let editor;
  before(async () => {
    editor = await openEditor({width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
  });
  after(async () => { await editor.context.close(); });

  test('a finger paints a hole, and Play opens the game on the draft', async () => {
    const {page, context} = editor;
    await openFile(page, join(levels, '12.txt'));
    await page.tap('.tool[data-kind=square][data-digit="0"]');
    const at = await cellCentre(page, 0, 0);
    await page.touchscreen.tap(at.x, at.y);
    assert.equal(await page.evaluate(() => editor.doc.cells[0][0]), '00');
    // Everything fits the width: nothing scrolls sideways.
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth));
    await page.screenshot({path: join(out, 'editor-820x1180.png')});

    const opened = new Promise((ok) => context.once('targetcreated', ok));
    await page.tap('#play');
    const game = await (await opened).page();
    const errors = [];
    game.on('pageerror', (e) => errors.push(String(e)));
    assert.match(game.url(), /index\.html\?draft/);
    const end = Date.now() + 60000;
    let state = {};
    while (Date.now() < end) {
      state = await game.evaluate(() => (typeof Module !== 'undefined' && Module.ccall && Module.voFirstFrame !== undefined
        ? JSON.parse(Module.ccall('vo_web_probe', 'string', ['string'], ['state'])) : {})).catch(() => ({}));
      if (state.screen === 'game' && state.level === 12 && state.status === 3) break;
      await sleep(200);
    }
    assert.deepEqual([state.screen, state.level, state.status], ['game', 12, 3], 'the draft is not being played');
    await game.screenshot({path: join(out, 'editor-play.png')});
    assert.deepEqual(errors, []);
    assert.deepEqual(editor.errors, []);
  });
});
