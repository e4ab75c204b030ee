// Serves the built page folder on 127.0.0.1 for the browser runtimes that
// are compared with the app. Prints the port on its first line, then one
// line per request: "<epoch ms> <path>", so a harness can see when a page
// asked for its files.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };

export function serveDist(root, { port = 0, onRequest = () => {} } = {}) {
  const server = createServer(async (req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
    onRequest(Date.now(), path);
    const file = path === '/' ? '/index.html' : path;
    try {
      const body = await readFile(join(root, file));
      res.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream' });
      res.end(body);
    } catch {
      res.writeHead(404, { 'content-type': 'text/plain' });
      res.end('not found');
    }
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const server = await serveDist(process.argv[2] ?? 'dist', {
    port: Number(process.argv[3] ?? 0),
    onRequest: (t, p) => console.log(t, p),
  });
  console.log(server.address().port);
}
