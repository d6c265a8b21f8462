// A small static server for the game's page, on the loopback address only. The page and the
// tests use it; `node serve.mjs SITE PORT` serves until stopped.
//
// It caches as a real host should: a file whose name carries a digest of its content
// (velvet-orchard.<digest>.wasm) never changes under that name, so browsers may keep it for a
// year without asking again; everything else (the page, the worker, the manifest) is asked
// after on each visit and answered "304 Not Modified" while it is the same (ETag, Last-Modified).
import {createHash} from 'node:crypto';
import {createServer} from 'node:http';
import {readdir, readFile, stat} from 'node:fs/promises';
import {basename, extname, join, normalize, resolve, sep} from 'node:path';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.json': 'application/json',
  '.css': 'text/css',
};
const HASHED = /\.[0-9a-f]{12}\.[a-z]+$/;
// The level editor's core runs threads, which a browser gives only a cross-origin isolated page;
// the page loads nothing from elsewhere, so the headers cost the game nothing.
const ISOLATION = {'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp'};

// What was read and compressed, by path, while the file's size and time stay the same.
const made = new Map();

async function prepare(file) {
  const s = await stat(file);
  if (!s.isFile()) throw Object.assign(new Error(), {code: 'EISDIR'});
  const key = `${s.size}-${s.mtimeMs}`;
  const known = made.get(file);
  if (known && known.key === key) return known;
  const body = await readFile(file);
  // Compressed as a web server would (pictures are already), so what the browser downloads
  // is measured honestly: brotli at its best for a browser that takes it (every current one
  // does), made once as a host makes it once per file, and gzip for one that does not.
  const packed = extname(file) !== '.png';
  const gzip = packed ? gzipSync(body, {level: 6}) : null;
  const brotli = packed ? brotliCompressSync(body, {params: {
    [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
    [constants.BROTLI_PARAM_SIZE_HINT]: body.length}}) : null;
  const entry = {key, body, gzip, brotli, etag: `"${createHash('sha256').update(body).digest('hex').slice(0, 20)}"`,
                 modified: new Date(Math.floor(s.mtimeMs / 1000) * 1000)};
  made.set(file, entry);
  return entry;
}

// The server it returns counts what it sent (`sent.bytes`, `sent.files`), for the tests' figures.
export async function serve(site, port = 8080, host = '127.0.0.1') {
  const root = resolve(site);
  // The site's files are compressed before the first request, as a host keeps them ready: a
  // first visit then measures the download, not the compressor.
  for (const name of await readdir(root)) await prepare(join(root, name)).catch(() => {});
  const sent = {bytes: 0, files: []};
  const server = createServer(async (req, res) => {
    try {
      const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
      // Nothing outside the site's folder is ever served.
      if (file !== root && !file.startsWith(root + sep)) throw Object.assign(new Error(), {code: 'ENOENT'});
      const f = await prepare(file);
      const headers = {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Cache-Control': HASHED.test(basename(file)) ? 'public, max-age=31536000, immutable' : 'no-cache',
        'ETag': f.etag, 'Last-Modified': f.modified.toUTCString(), 'Vary': 'Accept-Encoding',
        ...ISOLATION,
      };
      const match = req.headers['if-none-match'];
      const since = Date.parse(req.headers['if-modified-since'] || '');
      if (match ? match.split(/\s*,\s*/).includes(f.etag) : since >= f.modified.getTime()) {
        res.writeHead(304, headers);
        res.end();
        return;
      }
      let body = f.body;
      const accepted = req.headers['accept-encoding'] || '';
      if (f.brotli && /\bbr\b/.test(accepted)) {
        body = f.brotli;
        headers['Content-Encoding'] = 'br';
      } else if (f.gzip && /\bgzip\b/.test(accepted)) {
        body = f.gzip;
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      sent.bytes += body.length;
      sent.files.push([path, body.length]);
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch (e) {
      res.writeHead(e.code === 'ENOENT' || e.code === 'EISDIR' || e.code === 'ENOTDIR' ? 404 : 500);
      res.end();
    }
  });
  server.sent = sent;
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => ok(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [site = 'build/web/site', port = '8080', host = '127.0.0.1'] = process.argv.slice(2);
  await serve(site, Number(port), host);
  console.log(`Velvet Orchard is served on http://${host}:${port}/ (Ctrl+C stops it)`);
}
