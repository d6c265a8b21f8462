// A level file as the editor holds it: every line of the file as it was read, and the level the
// game's loader makes of them. An edit rewrites only the lines (or, in a square row, the cells) it
// touches, so a file opened and saved without an edit comes back byte for byte, and an edited one
// keeps its blank lines, its line ends and whatever it carries besides the level.
//
// The loader's rules (docs/levels.md): a line's first word decides what it is, in this order;
// a line of blanks is empty; a header given twice takes the last one; every other line is a
// square row of cell codes split by blanks.

const BOM = '\ufeff';

// Header kinds in the loader's order of tests, with how a line of each is written.
export const HEADERS = [
  {key: 'mode', word: 'MODE', test: 'MODE', sep: ' ', count: 1},
  {key: 'size', word: 'SIZE', test: 'SIZE ', sep: ' ', count: 2},
  {key: 'limit', word: 'LIMIT', test: 'LIMIT', sep: ' ', count: 2},
  {key: 'colors', word: 'COLOR LIMIT', test: 'COLOR LIMIT ', sep: ' ', count: 1},
  {key: 'stars', word: 'STARS', test: 'STARS', sep: ' ', count: 3},
  {key: 'counts', word: 'COLLECT COUNT', test: 'COLLECT COUNT ', sep: ' ', count: 2},
  {key: 'items', word: 'COLLECT ITEMS', test: 'COLLECT ITEMS ', sep: ' ', count: 2},
];

const BLANKS = /[ \t\r\v\f]+/;

function headerOf(body) {
  for (const h of HEADERS) if (body.startsWith(h.test)) return h;
  return null;
}

// The numbers of a header line: its words removed, split at '/', each whole number or NaN.
function numbersOf(body, h) {
  const rest = body.split(h.word).join('');
  return rest.split('/').map(p => p.trim()).filter(p => p !== '').map(p =>
    /^\+?-?\d+$/.test(p) && !/^\+-/.test(p) ? parseInt(p.replace('+', ''), 10) : NaN);
}

export class LevelDoc {
  // `text` is the file as a string of its bytes read as UTF-8.
  constructor(text) {
    this.bom = text.startsWith(BOM);
    if (this.bom) text = text.slice(1);
    this.lines = [];  // {body, eol}: eol is '\n', '\r\n' or '' (the last line)
    let at = 0;
    for (;;) {
      const nl = text.indexOf('\n', at);
      if (nl < 0) {
        this.lines.push({body: text.slice(at), eol: ''});
        break;
      }
      let body = text.slice(at, nl), eol = '\n';
      if (body.endsWith('\r')) {
        body = body.slice(0, -1);
        eol = '\r\n';
      }
      this.lines.push({body, eol});
      at = nl + 1;
    }
    const firstEnd = this.lines.find(l => l.eol !== '');
    this.eol = firstEnd ? firstEnd.eol : '\n';
    this.read();
  }

  // The level from the lines: the headers (the last line of each kind wins) and the cells.
  read() {
    this.headerLine = {};  // key -> index of the line that counts
    this.rowLines = [];    // indexes of the square rows, top first
    this.lines.forEach((l, i) => {
      if (l.body.trim() === '') return;
      const h = headerOf(l.body);
      if (h) this.headerLine[h.key] = i;
      else this.rowLines.push(i);
    });
    const value = (key, fallback) => {
      const i = this.headerLine[key];
      if (i === undefined) return fallback;
      const h = HEADERS.find(x => x.key === key);
      const v = numbersOf(this.lines[i].body, h);
      return fallback.map((f, k) => (k < v.length ? v[k] : f));
    };
    this.mode = value('mode', [0])[0];
    [this.cols, this.rows] = value('size', [9, 9]);
    [this.limitKind, this.limit] = value('limit', [0, 25]);
    this.colors = value('colors', [5])[0];
    this.stars = value('stars', [1000, 2000, 3000]);
    this.counts = value('counts', [0, 0]);
    this.items = value('items', [0, 0]);
    const cols = Number.isInteger(this.cols) && this.cols > 0 ? Math.min(this.cols, 32) : 0;
    const rows = Number.isInteger(this.rows) && this.rows > 0 ? Math.min(this.rows, 32) : 0;
    this.cols = cols;
    this.rows = rows;
    this.cells = [];
    for (let r = 0; r < rows; ++r) {
      const row = [];
      const i = this.rowLines[r];
      const words = i === undefined ? [] : this.lines[i].body.split(BLANKS).filter(w => w !== '');
      for (let c = 0; c < cols; ++c) row.push(c < words.length ? words[c] : '10');
      this.cells.push(row);
    }
  }

  // The file's text: the lines as they are, the byte-order mark kept.
  text() {
    return (this.bom ? BOM : '') + this.lines.map(l => l.body + l.eol).join('');
  }

  // Sets a header's values (an array; one number for MODE and COLOR LIMIT).
  setHeader(key, values) {
    const h = HEADERS.find(x => x.key === key);
    const body = h.word + h.sep + values.join('/');
    const i = this.headerLine[key];
    if (i !== undefined) {
      if (this.lines[i].body !== body) this.lines[i].body = body;
    } else {
      // A missing header goes after the last header there is, or at the top.
      const after = Math.max(-1, ...Object.values(this.headerLine));
      this.insertLine(after + 1, body);
    }
    this.read();
  }

  insertLine(at, body) {
    if (at > 0 && at === this.lines.length && this.lines[at - 1].eol === '') {
      this.lines[at - 1].eol = this.eol;
      this.lines.push({body, eol: ''});
    } else {
      this.lines.splice(at, 0, {body, eol: this.eol});
    }
  }

  // Writes one cell's code, rewriting only that cell of its row's line.
  setCell(r, c, code) {
    if (r < 0 || r >= this.rows || c < 0 || c >= this.cols) return;
    if (this.cells[r][c] === code) return;
    while (this.rowLines.length <= r) {
      const at = this.rowLines.length ? this.rowLines[this.rowLines.length - 1] + 1 : this.lines.length;
      this.insertLine(at, Array(this.cols).fill('10').join(' '));
      this.read();
    }
    const line = this.lines[this.rowLines[r]];
    const re = /[^ \t\r\v\f]+/g;
    let m, k = 0, done = false;
    while ((m = re.exec(line.body)) !== null) {
      if (k === c) {
        line.body = line.body.slice(0, m.index) + code + line.body.slice(m.index + m[0].length);
        done = true;
        break;
      }
      ++k;
    }
    if (!done) {
      // A short row: the cells it leaves out are plain squares, written out up to this one.
      const sep = /[ \t]$/.test(line.body) || line.body === '' ? '' : ' ';
      const fill = Array(c - k).fill('10');
      line.body += sep + [...fill, code].join(' ');
    }
    this.read();
  }

  // A new board size: the cells kept where they were, new ones plain, the rows rewritten.
  resize(cols, rows) {
    const old = this.cells;
    this.setHeader('size', [cols, rows]);
    const keep = this.rowLines.slice();
    const endless = this.lines[this.lines.length - 1].eol === '';
    const at = keep.length ? keep[0] : this.lines.length;
    for (let k = keep.length - 1; k >= 0; --k) this.lines.splice(keep[k], 1);
    const bodies = [];
    for (let r = 0; r < rows; ++r) {
      const row = [];
      for (let c = 0; c < cols; ++c) row.push(old[r] && old[r][c] !== undefined ? old[r][c] : '10');
      bodies.push(row.join(' '));
    }
    bodies.forEach((b, k) => this.insertLine(Math.min(at + k, this.lines.length), b));
    // A file without a last line end keeps going without one.
    if (endless) this.lines[this.lines.length - 1].eol = '';
    this.read();
  }
}

// The level number a file name stands for (as the simulator reads one: "7.txt" is level 7),
// else 1.
export function levelNumberOf(name) {
  const m = /^(\d+)(\.[^.]*)?$/.exec(String(name).split(/[\\/]/).pop());
  const n = m ? parseInt(m[1], 10) : 0;
  return n >= 1 ? n : 1;
}

// The bytes of a file as text, and back: UTF-8 both ways. A file that is no UTF-8 is read
// byte for byte (as Latin-1) so its lines survive a save unchanged.
export function decodeBytes(bytes) {
  try {
    return {text: new TextDecoder('utf-8', {fatal: true, ignoreBOM: true}).decode(bytes), latin1: false};
  } catch {
    let s = '';
    for (const b of bytes) s += String.fromCharCode(b);
    return {text: s, latin1: true};
  }
}

export function encodeText(text, latin1) {
  if (!latin1) return new TextEncoder().encode(text);
  const out = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) out[i] = text.charCodeAt(i) & 0xff;
  return out;
}
