// An HTTP authentication challenge is refused without a dialog. Only http
// content can challenge, and the only http content the window ever shows
// is the development build's dev server: a stand-in server on its address
// (127.0.0.1, package.json's dev port) serves a page whose fetch meets a
// Basic challenge. The challenge cancelled, the fetch fails at once; a
// dialog asking for the password would hold it open.
// Runs the development build with automation (build/dev-automation).
import assert from "node:assert/strict";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";
import { DEV_PORT } from "../lib/dev-server.mjs";

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
process.env.ORVALIS_E2E_AUTOMATION_BINARY ??= path.join(ROOT, "build/dev-automation/orvalis");
const { launchApp, inPage } = await import("../lib/launch.mjs");

const PAGE = '<!doctype html><title>Orvalis</title><button class="nav-item">Dashboard</button>';

let server;
let app;
const requests = [];
before(async () => {
  server = http.createServer((request, response) => {
    requests.push(
      `${request.method} ${request.url} ${request.headers.authorization ?? "no credentials"}`,
    );
    if (request.url === "/auth") {
      response.writeHead(401, {
        "www-authenticate": 'Basic realm="orvalis-test"',
        "content-type": "text/plain",
      });
      response.end("credentials needed");
      return;
    }
    response.writeHead(200, { "content-type": "text/html" });
    response.end(PAGE);
  });
  await new Promise((resolve, reject) => {
    server.once("error", (error) =>
      reject(new Error(`port ${DEV_PORT} is taken: ${error.message}`)),
    );
    server.listen(DEV_PORT, "127.0.0.1", resolve);
  });
  app = await launchApp();
});
after(async () => {
  await app?.close();
  await new Promise((resolve) => server?.close(resolve) ?? resolve());
});

test("a Basic challenge is cancelled: the fetch fails at once, no credentials are sent", async () => {
  const outcome = await inPage(
    app.session,
    `fetch("/auth").then((r) => r.text().then((text) => done([r.status, text])), (e) => done(String(e)));`,
  );
  assert.equal(outcome, "TypeError: Load failed");
  assert.deepEqual(
    requests.filter((line) => line.startsWith("GET /auth")),
    ["GET /auth no credentials"],
  );
});
