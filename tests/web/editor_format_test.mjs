// The level editor's file handling under node: every shipped level comes back byte for byte
// without an edit, and an edit rewrites only what it touches.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {LevelDoc, decodeBytes, encodeText, levelNumberOf} from '../../src/app/web/editor/level-format.js';
import {OBSTACLES, SQUARES, paintCode} from '../../src/app/web/editor/palette.js';

const levels = new URL('../../data/Levels/', import.meta.url).pathname;
const roundTrip = bytes => {
  const {text, latin1} = decodeBytes(bytes);
  return Buffer.from(encodeText(new LevelDoc(text).text(), latin1));
};

test('every shipped level is saved back byte for byte without an edit', () => {
  const files = readdirSync(levels).filter(f => f.endsWith('.txt'));
  assert.ok(files.length >= 200);
  for (const f of files) {
    const bytes = readFileSync(join(levels, f));
    assert.ok(roundTrip(bytes).equals(bytes), f);
  }
});

test('odd files keep their bytes: a byte-order mark, CR LF, no last line end, blank lines, no UTF-8', () => {
  for (const text of ['\ufeffMODE 0\r\nSIZE 2/1\r\n10 10\r\n', 'MODE 0\n\n  \nSIZE 2/1\n10 10',
                      'LIMIT 0 / 25\nSIZE 1/1\n10   \t']) {
    const bytes = Buffer.from(text, 'utf8');
    assert.ok(roundTrip(bytes).equals(bytes), JSON.stringify(text));
  }
  const latin = Buffer.from([0x4d, 0x4f, 0x44, 0x45, 0x20, 0x30, 0xe9, 0x0a]);
  assert.ok(roundTrip(latin).equals(latin));
});

test('an edit rewrites only its own cell or line', () => {
  const text = readFileSync(join(levels, '7.txt'), 'utf8');
  const doc = new LevelDoc(text);
  assert.deepEqual([doc.mode, doc.cols, doc.rows, doc.limitKind, doc.limit, doc.colors], [1, 8, 8, 0, 23, 5]);
  assert.deepEqual(doc.stars, [500, 1640, 2000]);
  doc.setCell(2, 3, '14');
  const before = text.split('\n'), after = doc.text().split('\n');
  assert.equal(after.length, before.length);
  const changed = before.map((l, i) => l !== after[i] ? i : -1).filter(i => i >= 0);
  assert.deepEqual(changed, [9]);
  assert.equal(after[9], '10 10 13 14 10 13 10 10');
  doc.setCell(2, 3, '10');
  assert.equal(doc.text(), text);
  doc.setHeader('limit', [1, 90]);
  assert.equal(doc.text().split('\n')[2], 'LIMIT 1/90');
});

test('a short row, a missing row and a missing header are written out', () => {
  const doc = new LevelDoc('SIZE 3/2\n10\n');
  doc.setCell(0, 2, '20');
  doc.setCell(1, 1, '00');
  doc.setHeader('mode', [3]);
  assert.equal(doc.text(), 'SIZE 3/2\nMODE 3\n10 10 20\n10 00 10\n');
  const bare = new LevelDoc('SIZE 2/1\n10 10');
  bare.setCell(0, 0, '13');
  bare.resize(3, 2);
  assert.equal(bare.text(), 'SIZE 3/2\n13 10 10\n10 10 10');
  assert.deepEqual(bare.cells, [['13', '10', '10'], ['10', '10', '10']]);
});

test('brushes: a square keeps the obstacle, an obstacle keeps the square, a hole carries nothing', () => {
  const cases = [['13', {kind: 'square', digit: '2'}, '23'], ['23', {kind: 'square', digit: '0'}, '00'],
                 ['00', {kind: 'obstacle', digit: '4'}, '14'], ['50', {kind: 'obstacle', digit: '7'}, '57'],
                 ['00', {kind: 'square', digit: '5'}, '50'],
                 // Jam is a square kind and a crate an obstacle: they paint over each other.
                 ['18', {kind: 'square', digit: '3'}, '38'], ['30', {kind: 'obstacle', digit: '8'}, '38']];
  for (const [code, brush, want] of cases) assert.equal(paintCode(code, brush), want, `${code} ${brush.digit}`);
  assert.ok(SQUARES.some(q => q.digit === '3' && q.sprites[0] === 'jam'));
  assert.ok(OBSTACLES.some(o => o.digit === '8' && o.sprites[0] === 'crate_3'));
  // A portal end is painted like an obstacle: on any square kind, in the second digit.
  assert.equal(paintCode('50', {kind: 'obstacle', digit: '1'}), '51');
  assert.equal(paintCode('00', {kind: 'obstacle', digit: '2'}), '12');
  assert.equal(OBSTACLES.find(o => o.digit === '2').sprites[0], 'portal_exit');
  // A belt carries nothing: laying one clears the obstacle, an obstacle on one makes it plain.
  for (const [code, brush, want] of [['13', {kind: 'square', digit: '7'}, '70'],
                                     ['60', {kind: 'obstacle', digit: '3'}, '13'],
                                     ['90', {kind: 'obstacle', digit: '0'}, '90'],
                                     ['80', {kind: 'square', digit: '2'}, '20']])
    assert.equal(paintCode(code, brush), want, `${code} ${brush.digit}`);
  assert.equal(levelNumberOf('data/Levels/17.txt'), 17);
  assert.equal(levelNumberOf('draft.txt'), 1);
});
