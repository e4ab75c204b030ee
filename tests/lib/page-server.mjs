// The page over HTTP on 127.0.0.1, on a port the system picks so parallel
// users never collide. What each request gets comes from an answerer:
//   - shellAnswer: the desktop shell's own answer (build/release/tools/
//     orvalis-page-answer, linked with the shell's core) with its status,
//     content type, policy header and body; the server only relays it. The
//     page tests in Chromium see the page as the app serves it.
//   - distFiles(root): the built files as they are, with a content type and
//     no other header; the benchmark's browsers are shown the page this way.
import { execFile } from "node:child_process";
import fs from "node:fs";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

const run = promisify(execFile);

export const PAGE_ANSWER_TOOL =
  process.env.ORVALIS_PAGE_ANSWER ??
  fileURLToPath(new URL("../../build/release/tools/orvalis-page-answer", import.meta.url));

const PAGE_ORIGIN = "orvalis://localhost";

// The tool's output: "status N", "content-type T", maybe
// "content-security-policy P", an empty line, then the body bytes.
function parseAnswer(output) {
  const end = output.indexOf("\n\n");
  if (end < 0) throw new Error(`no answer from ${PAGE_ANSWER_TOOL}`);
  const fields = new Map(
    output
      .subarray(0, end)
      .toString("utf8")
      .split("\n")
      .map((line) => [line.slice(0, line.indexOf(" ")), line.slice(line.indexOf(" ") + 1)]),
  );
  const headers = { "Content-Type": fields.get("content-type") };
  if (fields.has("content-security-policy"))
    headers["Content-Security-Policy"] = fields.get("content-security-policy");
  return { status: Number(fields.get("status")), headers, body: output.subarray(end + 2) };
}

// What the shell answers for the request path (with its query).
export async function shellAnswer(pathAndQuery) {
  const { stdout } = await run(PAGE_ANSWER_TOOL, [PAGE_ORIGIN + pathAndQuery], {
    encoding: "buffer",
    maxBuffer: 16 << 20,
  });
  return parseAnswer(stdout);
}

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css" };

// The file below `root` that the request path names ("/" is index.html).
export const distFiles = (root) => async (pathAndQuery) => {
  const path = normalize(decodeURIComponent(new URL(pathAndQuery, "http://x").pathname));
  const file = path === "/" ? "/index.html" : path;
  try {
    const body = await readFile(join(root, file));
    return {
      status: 200,
      headers: { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream" },
      body,
    };
  } catch {
    return { status: 404, headers: { "Content-Type": "text/plain" }, body: "not found" };
  }
};

// Serves `answer`'s replies; { origin, port, close }.
export async function startPageServer(answer = shellAnswer) {
  if (answer === shellAnswer && !fs.existsSync(PAGE_ANSWER_TOOL)) {
    throw new Error(`${PAGE_ANSWER_TOOL} is missing: run "make build" first`);
  }
  const server = createServer(async (req, res) => {
    try {
      const { status, headers, body } = await answer(req.url ?? "/");
      res.writeHead(status, headers).end(body);
    } catch (err) {
      res
        .writeHead(502, { "Content-Type": "text/plain" })
        .end(`no answer for ${req.url}: ${err.message}`);
    }
  });

  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(0, "127.0.0.1", resolve);
  });
  const { port } = server.address();
  return {
    origin: `http://127.0.0.1:${port}`,
    port,
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
  };
}
