// Development mode (make dev): the development build's window shows the page
// from Vite's dev server, a saved change to the page appears in place without
// a reload, and the bridge and downloads work as in the shipped app; a
// frame of another port of the same host is no page of the app's own.
//
// Vite serves a copy of the page sources, so the edit never touches ui/.
// Runs the development build with automation (build/dev-automation) under
// WebKitWebDriver; tools/with-display.sh provides the display.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";
import { DEV_PORT, DEV_URL } from "../lib/dev-server.mjs";
import { POSTURE } from "../lib/posture.mjs";
import { waitFor } from "../lib/wait.mjs";

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
process.env.ORVALIS_E2E_AUTOMATION_BINARY ??= path.join(ROOT, "build/dev-automation/orvalis");
const { launchApp, inPage } = await import("../lib/launch.mjs");
const { startDownload } = await import("../lib/page.mjs");

const PAGE_SOURCES = [
  "ui",
  "vite.config.ts",
  "tailwind.config.js",
  "postcss.config.js",
  "tsconfig.json",
  "package.json",
];

let pages; // the copy Vite serves
let vite;
let app;

function startVite(cwd) {
  const child = spawn("npx", ["vite", "--clearScreen", "false"], {
    cwd,
    detached: true, // its own process group, ended as a whole
    stdio: ["ignore", "pipe", "pipe"],
  });
  let log = "";
  child.stdout.on("data", (chunk) => (log += chunk));
  child.stderr.on("data", (chunk) => (log += chunk));
  let exited = false;
  child.on("exit", () => (exited = true));
  return {
    child,
    log: () => log,
    async ready() {
      await waitFor("the dev server", async () => {
        if (exited) throw new Error(`the dev server ended (is port ${DEV_PORT} taken?):\n${log}`);
        return fetch(DEV_URL).then(
          (response) => response.ok,
          () => false,
        );
      });
    },
    stop() {
      if (!exited) process.kill(-child.pid, "SIGTERM");
    },
  };
}

before(async () => {
  pages = fs.mkdtempSync(path.join(os.tmpdir(), "orvalis-dev-"));
  for (const name of PAGE_SOURCES)
    fs.cpSync(path.join(ROOT, name), path.join(pages, name), { recursive: true });
  fs.symlinkSync(path.join(ROOT, "node_modules"), path.join(pages, "node_modules"));
  vite = startVite(pages);
  await vite.ready();
  app = await launchApp();
});

after(async () => {
  await app?.close();
  vite?.stop();
  if (pages) fs.rmSync(pages, { recursive: true, force: true });
});

const navLabels = () =>
  app.session.execute(
    "return [...document.querySelectorAll('.nav-item')].map((e) => e.textContent)",
  );

test("the window shows the page of the dev server", async () => {
  assert.equal(await app.session.url(), DEV_URL);
  assert.equal(await app.session.title(), "Orvalis");
  assert.equal((await navLabels()).length, 14);
});

test("local_security_posture answers the dev server's page", async () => {
  const reply = await inPage(
    app.session,
    `window.__orvalis__.invoke("local_security_posture").then((r) => done(JSON.stringify(r)), (e) => done("rejected: " + e));`,
  );
  assert.equal(reply, POSTURE);
});

test("a saved change to the page shows at once, without reloading the page", async () => {
  await app.session.execute("window.__beforeEdit = true;");
  const nav = path.join(pages, "ui/screens/registry.ts");
  const source = fs.readFileSync(nav, "utf8");
  assert.ok(source.includes('label: "Dashboard"'));
  fs.writeFileSync(nav, source.replace('label: "Dashboard"', 'label: "Dashboard (edited)"'));

  await waitFor("the edited label", async () => (await navLabels())[0] === "Dashboard (edited)");
  assert.equal(
    await app.session.execute("return window.__beforeEdit === true"),
    true,
    "the page was reloaded",
  );
  assert.match(vite.log(), /hmr update/);
});

test("a download started by the dev server's page is saved under its name", async () => {
  const text = "ticker,action\r\nSPY,hold\r\n";
  await startDownload(app.session, "orvalis-dev-check.csv", text);
  const file = path.join(app.downloads, "orvalis-dev-check.csv");
  await waitFor(
    "the download",
    () => fs.existsSync(file) && fs.readFileSync(file, "utf8") === text,
  );
});

// A page on another port of the loopback host: it calls the bridge and
// posts what it got to the window that framed it.
const FOREIGN_PAGE = `<!doctype html><title>other port</title><script>
  const send = (outcome) => parent.postMessage(outcome, "*");
  if (!window.__orvalis__) send({ error: "no bridge in the frame" });
  else window.__orvalis__.invoke("local_security_posture")
    .then((reply) => send({ reply: JSON.stringify(reply) }), (error) => send({ error: String(error) }));
</script>`;

async function startForeignServer() {
  const paths = [];
  const server = http.createServer((request, response) => {
    paths.push(request.url);
    response.writeHead(200, { "Content-Type": "text/html" }).end(FOREIGN_PAGE);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    paths: () => paths,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

test("a frame of another port is refused: it never loads, or its call is not allowed", async (t) => {
  const foreign = await startForeignServer();
  t.after(() => foreign.close());
  // The window's navigation rule keeps the frame on its blank document; a
  // frame of the dev server's own origin, added after it, marks that its
  // navigation has been decided (the two are decided in order). Then the
  // page fetches a later path of the other port: once that answer is in,
  // a request for the frame, made before it, would have been received.
  // Had the frame loaded, its call would have to be refused by the bridge
  // instead: a frame that gets the posture fails either way.
  const outcome = await inPage(
    app.session,
    `const [origin] = arguments;
     const frame = document.createElement("iframe");
     window.addEventListener("message", (event) => {
       if (event.source === frame.contentWindow) done({ from: event.origin, ...event.data });
     });
     frame.src = origin + "/frame.html";
     document.body.append(frame);
     const marker = document.createElement("iframe");
     marker.addEventListener("load", () => {
       let href;
       try { href = frame.contentWindow.location.href; } catch { return; } // the other port's page: its message follows
       fetch(origin + "/after-marker", { mode: "no-cors" }).then(
         () => done({ stayed: href }), (error) => done({ stayed: href, fetch: String(error) }));
     });
     marker.src = "/index.html?marker";
     document.body.append(marker);`,
    [foreign.origin],
  );
  if (outcome.stayed) {
    assert.deepEqual(outcome, { stayed: "about:blank" });
    assert.deepEqual(foreign.paths(), ["/after-marker"], "what the other port was asked for");
  } else {
    assert.deepEqual(outcome, {
      from: foreign.origin,
      error: "Command local_security_posture not allowed by ACL",
    });
  }
});
