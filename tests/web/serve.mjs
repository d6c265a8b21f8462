// A small static server for the game's page, on the loopback address only. The page and the
// tests use it; `node serve.mjs SITE PORT` serves until stopped.
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.json': 'application/json',
  '.css': 'text/css',
};
// The level editor's core runs threads, which a browser gives only a cross-origin isolated page;
// the page loads nothing from elsewhere, so the headers cost the game nothing.
const ISOLATION = {'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp'};

export function serve(site, port = 8080, host = '127.0.0.1') {
  const root = resolve(site);
  const server = createServer(async (req, res) => {
    try {
      const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
      // Nothing outside the site's folder is ever served.
      if (file !== root && !file.startsWith(root + sep)) throw Object.assign(new Error(), {code: 'ENOENT'});
      let body = await readFile(file);
      const headers = {'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                       'Cache-Control': 'no-cache', ...ISOLATION};
      // Compressed as any web server would (pictures are already), so what the browser downloads
      // is measured honestly.
      if (/\bgzip\b/.test(req.headers['accept-encoding'] || '') && extname(file) !== '.png') {
        body = gzipSync(body, {level: 6});
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      res.end(body);
    } catch (e) {
      res.writeHead(e.code === 'ENOENT' || e.code === 'EISDIR' ? 404 : 500);
      res.end();
    }
  });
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
