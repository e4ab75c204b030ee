// Serves the built page the way the desktop shell does: fixed content types,
// the document's content-security policy with the script bundle's hash, and
// the document for every path that names no file. Bound to 127.0.0.1 on a
// port the system picks, so parallel test files never collide.
import { createHash } from "node:crypto";
import { readFile, readdir, stat } from "node:fs/promises";
import { createServer } from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const DIST_DIR =
  process.env.ORVALIS_DIST_DIR ??
  fileURLToPath(new URL("../../../dist/", import.meta.url));

const BASE_POLICY =
  "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self'";

const CONTENT_TYPES = { ".html": "text/html", ".css": "text/css", ".js": "text/javascript" };

// The policy names the script bundle by its SHA-256, in Base64, as the shell
// computes it when the bundle is built.
export function documentPolicy(scriptBytes) {
  const digest = createHash("sha256").update(scriptBytes).digest("base64");
  return `${BASE_POLICY} 'sha256-${digest}'`;
}

async function findScript(root) {
  const assets = path.join(root, "assets");
  const names = (await readdir(assets).catch(() => [])).filter((n) => n.endsWith(".js"));
  if (names.length !== 1) {
    throw new Error(`expected one script bundle in ${assets}, found ${names.length}: run "npx vite build" first`);
  }
  return readFile(path.join(assets, names[0]));
}

// Maps a request path to a file under root, or to null when it names none;
// paths that try to leave root name none.
async function fileFor(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  const file = path.join(root, decoded);
  if (!file.startsWith(root + path.sep)) return null;
  const info = await stat(file).catch(() => null);
  return info?.isFile() ? file : null;
}

export async function startServer(root = DIST_DIR) {
  const absRoot = path.resolve(root);
  const policy = documentPolicy(await findScript(absRoot));
  const indexFile = path.join(absRoot, "index.html");

  const server = createServer(async (req, res) => {
    const urlPath = new URL(req.url ?? "/", "http://127.0.0.1").pathname;
    const file = (await fileFor(absRoot, urlPath)) ?? indexFile;
    const type = CONTENT_TYPES[path.extname(file)] ?? "application/octet-stream";
    try {
      const body = await readFile(file);
      const headers = { "Content-Type": type };
      if (type === "text/html") headers["Content-Security-Policy"] = policy;
      res.writeHead(200, headers).end(body);
    } catch (err) {
      res.writeHead(500, { "Content-Type": "text/plain" }).end(`asset not readable: ${err.message}`);
    }
  });

  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(0, "127.0.0.1", resolve);
  });
  const { port } = server.address();
  return {
    origin: `http://127.0.0.1:${port}`,
    policy,
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
  };
}
