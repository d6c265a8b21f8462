// The level editor's page: a board painted with the game's own pictures, the level's settings,
// the level tool's check on the cells it names, bot runs measured in a worker, and the level
// played in the game. The file is kept as LevelDoc lines, so what is saved is the file opened
// with only the edits rewritten.
import {LevelDoc, decodeBytes, encodeText, levelNumberOf} from './level-format.js';
import {BOARD_SPRITES, GOALS, LIMIT_KINDS, OBSTACLES, SLOT_ITEMS, SQUARES, obstacleOf, paintCode,
        squareOf} from './palette.js';

// The key the game's page reads a draft level from when opened with ?draft.
export const DRAFT_KEY = 'velvet-orchard-editor-draft';
const NEW_LEVEL = ['MODE 0', 'SIZE 9/9', 'LIMIT 0/25', 'COLOR LIMIT 5', 'STARS 1000/2000/3000',
                   'COLLECT COUNT 0/0', 'COLLECT ITEMS 0/0',
                   ...Array(9).fill(Array(9).fill('10').join(' ')), ''].join('\n');
const PAINT_SIZE = 96;  // pixels a board picture is painted at

const $ = id => document.getElementById(id);
const state = {
  doc: new LevelDoc(NEW_LEVEL), name: 'new-level.txt', latin1: false,
  brush: {kind: 'square', digit: '1'}, undo: [], findings: [], loaded: true,
  sprites: new Map(),  // name -> canvas
  cellFindings: new Map(), rowFindings: new Map(),
};
window.editor = state;  // for the browser test and a curious designer's console

// ---- The core ----
if (!self.crossOriginIsolated) {
  $('status').textContent = 'This page needs cross-origin isolation (COOP and COEP headers) for ' +
                            'its worker threads; serve it with scripts/web.sh.';
}
let nextId = 1;
const waiting = new Map();
const core = new Worker('editor-worker.js');
core.onmessage = e => {
  const w = waiting.get(e.data.id);
  if (!w) return;
  waiting.delete(e.data.id);
  if (e.data.type === 'failed') w.fail(new Error(e.data.error));
  else w.ok(e.data);
};
core.onerror = e => { $('status').textContent = 'The editor core did not start: ' + (e.message || e); };
function ask(message) {
  return new Promise((ok, fail) => {
    const id = nextId++;
    waiting.set(id, {ok, fail});
    core.postMessage({...message, id});
  });
}

async function sprite(name) {
  if (state.sprites.has(name)) return state.sprites.get(name);
  const answer = await ask({type: 'paint', name, size: PAINT_SIZE});
  let canvas = null;
  if (answer.pixels) {
    canvas = document.createElement('canvas');
    canvas.width = canvas.height = PAINT_SIZE;
    canvas.getContext('2d').putImageData(
      new ImageData(new Uint8ClampedArray(answer.pixels.buffer), PAINT_SIZE, PAINT_SIZE), 0, 0);
  }
  state.sprites.set(name, canvas);
  return canvas;
}

// ---- Drawing a cell (the board and the palette draw alike) ----
function drawCell(ctx, code, x, y, size, dark) {
  const square = squareOf(code), obstacle = obstacleOf(code);
  const hole = square ? square.hole : false;
  if (hole) {
    ctx.fillStyle = '#140a1b';
    ctx.fillRect(x, y, size, size);
    return;
  }
  const draw = name => {
    const s = state.sprites.get(name);
    if (s) ctx.drawImage(s, x, y, size, size);
  };
  draw(dark ? 'square_dark' : 'square_light');
  if (square && square.turn) {  // a belt's picture runs right: turned to the belt's way
    ctx.save();
    ctx.translate(x + size / 2, y + size / 2);
    ctx.rotate(square.turn * Math.PI / 2);
    ctx.translate(-(x + size / 2), -(y + size / 2));
    square.sprites.forEach(draw);
    ctx.restore();
  } else if (square) {
    square.sprites.forEach(draw);
  }
  if (obstacle) {
    if (obstacle.under) {
      ctx.save();
      ctx.globalAlpha = 0.9;
      const s = state.sprites.get(obstacle.under), inset = size * 0.12;
      if (s) ctx.drawImage(s, x + inset, y + inset, size - 2 * inset, size - 2 * inset);
      ctx.restore();
    }
    obstacle.sprites.forEach(draw);
  }
  if (!square || !obstacle) {  // a digit the game has no meaning for: shown, not hidden
    ctx.fillStyle = 'rgba(255, 80, 60, 0.35)';
    ctx.fillRect(x, y, size, size);
    ctx.fillStyle = '#fff';
    ctx.font = `bold ${Math.round(size * 0.3)}px sans-serif`;
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillText(code.slice(0, 2), x + size / 2, y + size / 2);
  }
}

// ---- The board ----
const board = $('board');
let cellSize = 48;
function layoutBoard() {
  const {cols, rows} = state.doc;
  const area = $('board-area');
  const w = area.clientWidth - 8, h = area.clientHeight - $('cell-info').offsetHeight - 8;
  cellSize = Math.max(16, Math.floor(Math.min(w / Math.max(cols, 1), h / Math.max(rows, 1), 80)));
  const ratio = window.devicePixelRatio || 1;
  board.style.width = cols * cellSize + 'px';
  board.style.height = rows * cellSize + 'px';
  board.width = Math.round(cols * cellSize * ratio);
  board.height = Math.round(rows * cellSize * ratio);
  drawBoard();
}

function drawBoard() {
  const ctx = board.getContext('2d');
  const ratio = board.width / Math.max(1, state.doc.cols * cellSize);
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  ctx.clearRect(0, 0, board.width, board.height);
  const {cells, cols, rows} = state.doc;
  for (let r = 0; r < rows; ++r)
    for (let c = 0; c < cols; ++c) drawCell(ctx, cells[r][c], c * cellSize, r * cellSize, cellSize, (r + c) % 2 === 1);
  // The checker's findings on the cells (and rows) they name.
  ctx.lineWidth = 3;
  for (const [r, list] of state.rowFindings) {
    ctx.strokeStyle = list.some(f => !f.warning) ? '#ff6a5a' : '#ffc94a';
    ctx.strokeRect(1.5, r * cellSize + 1.5, cols * cellSize - 3, cellSize - 3);
  }
  for (const [key, list] of state.cellFindings) {
    const [r, c] = key.split(',').map(Number);
    ctx.strokeStyle = list.some(f => !f.warning) ? '#ff6a5a' : '#ffc94a';
    ctx.strokeRect(c * cellSize + 2.5, r * cellSize + 2.5, cellSize - 5, cellSize - 5);
    ctx.fillStyle = ctx.strokeStyle;
    ctx.beginPath();
    ctx.arc(c * cellSize + cellSize - 9, r * cellSize + 9, 6, 0, 2 * Math.PI);
    ctx.fill();
    ctx.fillStyle = '#2a1836';
    ctx.font = 'bold 10px sans-serif';
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillText('!', c * cellSize + cellSize - 9, r * cellSize + 9.5);
  }
}

function cellAt(e) {
  const rect = board.getBoundingClientRect();
  const c = Math.floor((e.clientX - rect.left) / (rect.width / state.doc.cols));
  const r = Math.floor((e.clientY - rect.top) / (rect.height / state.doc.rows));
  return r >= 0 && r < state.doc.rows && c >= 0 && c < state.doc.cols ? [r, c] : null;
}

function describeCell(r, c) {
  const code = state.doc.cells[r][c];
  const s = squareOf(code), o = obstacleOf(code);
  const what = `${s ? s.name : 'unknown square ' + code[0]}${o && o.digit !== '0' ? ', ' + o.name.toLowerCase() : ''}${!o ? ', unknown obstacle ' + code[1] : ''}`;
  const notes = [...(state.cellFindings.get(`${r},${c}`) || []), ...(state.rowFindings.get(r) || [])];
  $('cell-info').innerHTML = '';
  const head = document.createElement('div');
  head.textContent = `Row ${r + 1}, column ${c + 1}: ${code} (${what})`;
  $('cell-info').append(head);
  for (const f of notes) {
    const d = document.createElement('div');
    d.className = f.warning ? 'warning' : 'error';
    d.textContent = (f.warning ? 'warning: ' : 'error: ') + f.message;
    $('cell-info').append(d);
  }
}

let stroke = null;
board.addEventListener('pointerdown', e => {
  const at = cellAt(e);
  if (!at) return;
  board.setPointerCapture(e.pointerId);
  stroke = {pointer: e.pointerId, before: state.doc.text(), changed: false};
  paintAt(at);
  e.preventDefault();
});
board.addEventListener('pointermove', e => {
  const at = cellAt(e);
  if (at) describeCell(...at);
  if (stroke && stroke.pointer === e.pointerId && at) paintAt(at);
});
const endStroke = e => {
  if (!stroke || stroke.pointer !== e.pointerId) return;
  if (stroke.changed) {
    pushUndo(stroke.before);
    edited();
  }
  stroke = null;
};
board.addEventListener('pointerup', endStroke);
board.addEventListener('pointercancel', endStroke);

function paintAt([r, c]) {
  const code = state.doc.cells[r][c];
  const next = paintCode(code, state.brush);
  if (next !== code.slice(0, 2) || code.length !== 2) {
    state.doc.setCell(r, c, next);
    stroke.changed = true;
    drawBoard();
  }
  describeCell(r, c);
}

// ---- The palette ----
function toolButton(label, code, brush) {
  const b = document.createElement('button');
  b.className = 'tool';
  b.title = label;
  b.dataset.kind = brush.kind;
  b.dataset.digit = brush.digit;
  const c = document.createElement('canvas');
  c.width = c.height = 88;
  b.append(c, document.createTextNode(label));
  b.onclick = () => {
    state.brush = brush;
    document.querySelectorAll('.tool').forEach(t => t.classList.toggle('on', t === b));
  };
  b.draw = () => drawCell(c.getContext('2d'), code, 0, 0, 88, false);
  return b;
}
function buildPalette() {
  for (const s of SQUARES) $('squares').append(toolButton(s.name, s.digit + '0', {kind: 'square', digit: s.digit}));
  for (const o of OBSTACLES) $('obstacles').append(toolButton(o.name, '1' + o.digit, {kind: 'obstacle', digit: o.digit}));
  document.querySelector('.tool[data-kind=square][data-digit="1"]').classList.add('on');
}
const redrawPalette = () => document.querySelectorAll('.tool').forEach(t => t.draw());

// ---- The level's settings ----
for (const g of GOALS) $('mode').add(new Option(`${g.mode} ${g.name}`, g.mode));
for (const k of LIMIT_KINDS) $('limit-kind').add(new Option(k.name, k.kind));

function showForm() {
  const d = state.doc;
  $('mode').value = d.mode;
  $('cols').value = d.cols;
  $('rows').value = d.rows;
  $('limit').value = d.limit;
  $('limit-kind').value = d.limitKind;
  $('colors').value = d.colors;
  ['star1', 'star2', 'star3'].forEach((id, k) => { $(id).value = d.stars[k]; });
  showSlots();
}

function showSlots() {
  const d = state.doc, goal = GOALS.find(g => g.mode === d.mode);
  const box = $('slots');
  box.innerHTML = '';
  if (!goal || !goal.slots) {
    const p = document.createElement('div');
    p.className = 'hint';
    p.textContent = d.mode === 3 ? 'Won when every cover layer is cleared.' : 'A score level runs to the end of its limit.';
    box.append(p);
    return;
  }
  for (const k of [0, 1]) {
    const row = document.createElement('div');
    row.className = 'slot';
    row.dataset.slot = k;
    const count = document.createElement('input');
    count.type = 'number';
    count.min = 0;
    count.value = d.counts[k];
    count.id = `count${k + 1}`;
    count.setAttribute('aria-label', `Slot ${k + 1} count`);
    count.onchange = () => edit(() => {
      const counts = d.counts.slice();
      counts[k] = wholeOr(count.value, 0);
      d.setHeader('counts', counts);
    });
    row.append(`Slot ${k + 1}`, count, '\u00d7');
    const picks = document.createElement('div');
    picks.className = 'picks';
    const none = {value: 0, name: 'Nothing', sprite: null};
    for (const item of [none, ...SLOT_ITEMS[goal.slots]]) {
      const b = document.createElement('button');
      b.className = 'pick' + (d.items[k] === item.value ? ' on' : '');
      b.title = item.name;
      if (item.sprite) {
        const c = document.createElement('canvas');
        c.width = c.height = 60;
        const s = state.sprites.get(item.sprite);
        if (s) c.getContext('2d').drawImage(s, 0, 0, 60, 60);
        b.append(c);
      } else {
        const n = document.createElement('span');
        n.className = 'none';
        n.textContent = 'none';
        b.append(n);
      }
      b.onclick = () => edit(() => {
        const items = d.items.slice();
        items[k] = item.value;
        d.setHeader('items', items);
      });
      picks.append(b);
    }
    row.append(picks);
    box.append(row);
  }
}

const wholeOr = (v, f) => (/^\s*-?\d+\s*$/.test(String(v)) ? parseInt(v, 10) : f);

function bindForm() {
  const d = () => state.doc;
  $('mode').onchange = () => edit(() => d().setHeader('mode', [Number($('mode').value)]));
  const size = () => edit(() => {
    const cols = Math.min(32, Math.max(1, wholeOr($('cols').value, d().cols)));
    const rows = Math.min(32, Math.max(1, wholeOr($('rows').value, d().rows)));
    if (cols !== d().cols || rows !== d().rows) d().resize(cols, rows);
  });
  $('cols').onchange = size;
  $('rows').onchange = size;
  const limit = () => edit(() => d().setHeader('limit', [Number($('limit-kind').value), wholeOr($('limit').value, d().limit)]));
  $('limit').onchange = limit;
  $('limit-kind').onchange = limit;
  $('colors').onchange = () => edit(() => d().setHeader('colors', [wholeOr($('colors').value, d().colors)]));
  const stars = () => edit(() => d().setHeader('stars', ['star1', 'star2', 'star3'].map((id, k) => wholeOr($(id).value, d().stars[k]))));
  ['star1', 'star2', 'star3'].forEach(id => { $(id).onchange = stars; });
}

// One edit of the settings: undoable, and only when it changed the file.
function edit(change) {
  const before = state.doc.text();
  change();
  if (state.doc.text() !== before) {
    pushUndo(before);
    edited();
  }
  showForm();
}

function pushUndo(text) {
  state.undo.push(text);
  if (state.undo.length > 200) state.undo.shift();
  $('undo').disabled = false;
}

function edited() {
  state.dirty = true;
  showFile();
  layoutBoard();
  scheduleCheck();
}

// ---- The check ----
let checkTimer = 0, checkSerial = 0;
function scheduleCheck() {
  clearTimeout(checkTimer);
  checkTimer = setTimeout(runCheck, 120);
}

async function runCheck() {
  const serial = ++checkSerial;
  const text = state.doc.text();
  const {result} = await ask({type: 'check', text});
  if (serial !== checkSerial) return;
  state.loaded = result.loaded;
  state.findings = result.findings;
  placeFindings();
  showFindings();
  drawBoard();
  state.checked = text;
}

// A finding names a line; on a square row it names the row, and its cell when the message says
// "cell N". Header lines flag their field.
function placeFindings() {
  state.cellFindings = new Map();
  state.rowFindings = new Map();
  document.querySelectorAll('.field-flag').forEach(e => e.classList.remove('field-flag'));
  const fields = {mode: ['mode'], size: ['cols', 'rows'], limit: ['limit', 'limit-kind'], colors: ['colors'],
                  stars: ['star1', 'star2', 'star3'], counts: ['count1', 'count2'], items: ['slots']};
  for (const f of state.findings) {
    f.where = null;
    const index = f.line - 1;
    const row = state.doc.rowLines.indexOf(index);
    if (row >= 0 && row < state.doc.rows) {
      const m = /^cell (\d+)/.exec(f.message);
      if (m && Number(m[1]) <= state.doc.cols) {
        const key = `${row},${Number(m[1]) - 1}`;
        state.cellFindings.set(key, [...(state.cellFindings.get(key) || []), f]);
        f.where = {row, col: Number(m[1]) - 1};
      } else {
        state.rowFindings.set(row, [...(state.rowFindings.get(row) || []), f]);
        f.where = {row};
      }
      continue;
    }
    for (const [key, i] of Object.entries(state.doc.headerLine)) {
      if (i !== index) continue;
      for (const id of fields[key] || []) $(id) && $(id).classList.add('field-flag');
      f.where = {field: key};
    }
  }
}

function showFindings() {
  const list = $('findings');
  list.innerHTML = '';
  const errors = state.findings.filter(f => !f.warning).length;
  const warnings = state.findings.length - errors;
  $('check-summary').textContent = state.findings.length === 0 ? '(nothing to say)'
    : `(${errors ? errors + ' error, ' : ''}${warnings} warning${warnings === 1 ? '' : 's'})`;
  for (const f of state.findings) {
    const li = document.createElement('li');
    li.className = f.warning ? 'warning' : 'error';
    const where = document.createElement('span');
    where.className = 'where';
    where.textContent = f.where && f.where.row !== undefined
      ? `row ${f.where.row + 1}${f.where.col !== undefined ? ', col ' + (f.where.col + 1) : ''}`
      : f.line ? `line ${f.line}` : 'file';
    li.append(where, f.message);
    li.onclick = () => { if (f.where && f.where.row !== undefined) describeCell(f.where.row, f.where.col || 0); };
    list.append(li);
  }
}

// ---- Files ----
function showFile() {
  $('file').textContent = state.name + (state.dirty ? ' (edited)' : '');
  document.title = `${state.name} - Velvet Orchard level editor`;
}

function openText(bytes, name) {
  if (state.dirty && !confirm(`${state.name} has edits that are not saved. Open ${name} anyway?`)) return;
  const {text, latin1} = decodeBytes(bytes);
  state.doc = new LevelDoc(text);
  state.name = name;
  state.latin1 = latin1;
  state.undo = [];
  state.dirty = false;
  $('undo').disabled = true;
  showFile();
  showForm();
  layoutBoard();
  scheduleCheck();
  showCommand();
  $('status').textContent = `Opened ${name}`;
}

async function openFile(file) {
  if (!file) return;
  if (file.size > 1 << 20) {
    $('status').textContent = `${file.name} is ${file.size} bytes: not a level file (they are a few hundred)`;
    return;
  }
  openText(new Uint8Array(await file.arrayBuffer()), file.name);
}

$('open').onchange = e => { openFile(e.target.files[0]); e.target.value = ''; };
$('new').onclick = () => openText(new TextEncoder().encode(NEW_LEVEL), 'new-level.txt');
$('save').onclick = () => {
  const blob = new Blob([encodeText(state.doc.text(), state.latin1)], {type: 'text/plain'});
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = state.name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  state.dirty = false;
  showFile();
  $('status').textContent = `Saved ${state.name}`;
};
$('undo').onclick = () => {
  if (!state.undo.length) return;
  state.doc = new LevelDoc(state.undo.pop());
  $('undo').disabled = state.undo.length === 0;
  showForm();
  edited();
};
document.addEventListener('keydown', e => {
  if ((e.ctrlKey || e.metaKey) && e.key === 'z' && e.target.tagName !== 'INPUT') {
    e.preventDefault();
    $('undo').click();
  }
});
let dragDepth = 0;
window.addEventListener('dragenter', e => { e.preventDefault(); ++dragDepth; $('drop').hidden = false; });
window.addEventListener('dragleave', () => { if (--dragDepth <= 0) { dragDepth = 0; $('drop').hidden = true; } });
window.addEventListener('dragover', e => e.preventDefault());
window.addEventListener('drop', e => {
  e.preventDefault();
  dragDepth = 0;
  $('drop').hidden = true;
  openFile(e.dataTransfer.files[0]);
});
window.addEventListener('beforeunload', e => { if (state.dirty) e.preventDefault(); });

// ---- Play ----
$('play').onclick = () => {
  if (!state.loaded) {
    $('status').textContent = 'The level does not load: see the check';
    return;
  }
  localStorage.setItem(DRAFT_KEY, JSON.stringify({number: levelNumberOf(state.name), text: state.doc.text()}));
  window.open('index.html?draft', '_blank');
};

// ---- Measure ----
let measuring = null;
$('bot').onchange = () => { $('skill-label').hidden = $('bot').value !== 'player'; showCommand(); };
['runs', 'seed', 'skill'].forEach(id => $(id).addEventListener('change', showCommand));
function settings() {
  return {bot: $('bot').value, skill: Math.min(1, Math.max(0, Number($('skill').value) || 0)),
          runs: Math.min(1000, Math.max(1, wholeOr($('runs').value, 20))), seed: Math.max(0, wholeOr($('seed').value, 1))};
}
function showCommand() {
  const s = settings();
  $('command').textContent = `velvet-sim run ${state.name} --bot ${s.bot}${s.bot === 'player' ? ' --skill ' + s.skill : ''} --runs ${s.runs} --seed ${s.seed}`;
}

function wilson(wins, n) {
  if (n <= 0) return [0, 1];
  const z = 1.959963984540054, p = wins / n, z2 = z * z;
  const centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const half = z * Math.sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  return [Math.max(0, centre - half), Math.min(1, centre + half)];
}
function percentile(sorted, p) {
  if (!sorted.length) return 0;
  return sorted[Math.min(sorted.length, Math.max(1, Math.ceil(p / 100 * sorted.length))) - 1];
}

function showResults(m) {
  const runs = m.records.length, wins = m.records.filter(r => r.won);
  const [lo, hi] = wilson(wins.length, runs);
  const left = wins.map(r => r.movesLeft).sort((a, b) => a - b);
  const stars = [0, 1, 2, 3].map(k => m.records.filter(r => r.stars === k).length);
  const pct = x => (100 * x).toFixed(0) + ' %';
  const unit = state.doc.limitKind === 1 ? 'seconds' : 'moves';
  const rows = [
    ['Runs', `${runs} of ${m.runs}`],
    ['Win rate', runs ? `${pct(wins.length / runs)} (95 %: ${pct(lo)} to ${pct(hi)})` : '-'],
    [`${unit[0].toUpperCase() + unit.slice(1)} left on wins`, wins.length
      ? `mean ${(left.reduce((a, b) => a + b, 0) / left.length).toFixed(1)}, p10 ${percentile(left, 10)}, median ${percentile(left, 50)}, p90 ${percentile(left, 90)}` : '-'],
    ['Stars 0/1/2/3', stars.join(' / ')],
    ['Mean score', runs ? Math.round(m.records.reduce((a, r) => a + r.score, 0) / runs) : '-'],
  ];
  const stuck = m.records.filter(r => r.stuck).length;
  if (stuck) rows.push(['Stuck runs', stuck]);
  $('results').innerHTML = '<table>' + rows.map(([k, v]) => `<tr><td>${k}</td><td>${v}</td></tr>`).join('') + '</table>';
  $('results').dataset.runs = runs;
  $('progress').value = runs / m.runs;
}

function stopMeasure(note) {
  if (!measuring) return;
  measuring.worker.terminate();
  measuring = null;
  $('measure-go').disabled = false;
  $('measure-stop').disabled = true;
  if (note) $('status').textContent = note;
}

$('measure-go').onclick = async () => {
  if (measuring) return;
  if (!state.loaded) {
    $('status').textContent = 'The level does not load: see the check';
    return;
  }
  const s = settings();
  const m = {...s, records: [], worker: new Worker('editor-worker.js')};
  measuring = m;
  $('measure-go').disabled = true;
  $('measure-stop').disabled = false;
  $('status').textContent = `Measuring ${s.runs} runs of the ${s.bot} bot...`;
  showResults(m);
  m.worker.onmessage = e => {
    if (measuring !== m) return;
    if (e.data.type === 'run') {
      if (e.data.result.error) return stopMeasure('The runs stopped: ' + e.data.result.error);
      m.records.push(e.data.result);
      showResults(m);
    } else if (e.data.type === 'measured') {
      stopMeasure(`Measured ${m.records.length} runs`);
    } else if (e.data.type === 'failed') {
      stopMeasure('The runs stopped: ' + e.data.error);
    }
  };
  m.worker.postMessage({type: 'measure', id: 1, text: state.doc.text(), number: levelNumberOf(state.name),
                        label: state.name, bot: s.bot, skill: s.skill, seed: s.seed, runs: s.runs});
};
$('measure-stop').onclick = () => stopMeasure(`Stopped after ${measuring ? measuring.records.length : 0} runs`);

// ---- Start ----
async function start() {
  buildPalette();
  bindForm();
  $('skill-label').hidden = true;
  $('undo').disabled = true;
  showFile();
  showForm();
  showCommand();
  layoutBoard();
  scheduleCheck();
  try {
    await Promise.all(Object.keys(BOARD_SPRITES).map(sprite));
  } catch (e) {
    $('status').textContent = 'The pictures could not be painted: ' + e.message;
  }
  redrawPalette();
  showSlots();
  drawBoard();
  document.body.dataset.ready = '1';
}
window.addEventListener('resize', layoutBoard);
start();
