// Nothing dropped on the window changes the page. A small GTK program
// (lib/drag-source.py) offers a file:// page or an http:// address as a
// drag source; xdotool drags it onto the app's window and lets go. The
// window must not take the drop, the loopback listener that the dropped
// content names must receive nothing, and the app's page stays as it was.
//
// The control: the same drags onto a plain WebKitGTK view
// (lib/plain-web-view.py) are taken there, load the dropped page or
// address, and reach the listener, so the app's refusal is not a drag
// that never happened. That view shows a local page: from a page of the
// app's scheme the engine itself would not open a dropped file (an
// address it would); the app's window refuses both before that, as no
// drop target.
//
// Each build alike.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";
import { findWindow, launchApp, waitFor } from "./lib/app.mjs";
import { startListener } from "./lib/listener.mjs";
import { startPlainWebView } from "./lib/plain-web-view.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { collectLines } from "../lib/lines.mjs";
import { xdotool } from "../lib/x11.mjs";

const DRAG_SOURCE = path.join(path.dirname(fileURLToPath(import.meta.url)), "lib/drag-source.py");
const SOURCE_AT = [1500, 300]; // beside the app's 1280-pixel-wide window
const PAGE = "orvalis://localhost/index.html";

let listener;
let folder;
before(async () => {
  listener = await startListener();
  folder = fs.mkdtempSync(path.join(os.tmpdir(), "orvalis-drop-"));
});
after(async () => {
  await listener?.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

// The drag source for `uri`, with the lines it has reported so far.
async function startDragSource(uri) {
  const child = spawn("/usr/bin/python3", [DRAG_SOURCE, uri, ...SOURCE_AT.map(String)], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  const { lines, line } = collectLines(child.stdout, "the drag source");
  const exited = new Promise((resolve) => child.on("exit", resolve));
  await waitFor("the drag source", () => lines.includes("ready"));
  return {
    lines,
    line,
    stop: async () => (child.kill("SIGTERM"), await exited),
  };
}

// What is dropped: a file:// page that loads an image from `listener`, and
// the listener's own address; with the request each makes when loaded.
function droppedUris(listener) {
  const page = path.join(folder, `dropped-${listener.origin.split(":").at(-1)}.html`);
  fs.writeFileSync(
    page,
    `<!doctype html><img src="${listener.url("from-dropped-file")}"><p>dropped</p>`,
  );
  return [
    { uri: `file://${page}`, request: "GET /from-dropped-file" },
    { uri: listener.url("dropped-address"), request: "GET /dropped-address" },
  ];
}

// Drags from the source onto the middle of a 1280x860 window, moves once
// more there once the source knows it is over that window (a drop target
// asks for the data as the pointer moves over it), and lets go.
async function dragOnto(source, window) {
  const [x, y] = SOURCE_AT.map((v) => v + 40);
  await xdotool("mousemove", x, y, "mousedown", 1);
  for (const step of [10, 20, 40]) await xdotool("mousemove", x - step, y);
  await xdotool("mousemove", "--window", window, 700, 400);
  await source.line(`over ${window} `);
  await xdotool("mousemove", "--window", window, 710, 410);
  await xdotool("mouseup", 1);
  return source.line("end ");
}

test("control: the same drops onto a plain WebKitGTK view are taken and load what was dropped", async (t) => {
  const own = await startListener();
  t.after(() => own.close());
  const start = path.join(folder, "start.html");
  fs.writeFileSync(start, "<!doctype html><p>start</p>");
  for (const { uri, request } of droppedUris(own)) {
    const view = await startPlainWebView({ page: `file://${start}` });
    try {
      const source = await startDragSource(uri);
      try {
        const end = await dragOnto(source, String(Number(view.window)));
        assert.deepEqual(
          { end, asked: source.lines.includes("data-requested") },
          { end: "end dropped", asked: true },
          uri,
        );
      } finally {
        await source.stop();
      }
      await view.line(`uri ${uri}`);
      await waitFor(`${request} at the listener`, () => own.requests.includes(request));
    } finally {
      await view.stop();
    }
  }
});

for (const build of BUILDS) {
  test(`${build.toolkit}: a dropped file:// page or http:// address is not taken, loads nothing and leaves the page`, async () => {
    const app = await launchApp({ binary: build.automation });
    try {
      const window = String(Number(await findWindow(await app.pid())));
      for (const { uri } of droppedUris(listener)) {
        const source = await startDragSource(uri);
        try {
          const end = await dragOnto(source, window);
          assert.deepEqual(
            { end, lines: source.lines.filter((l) => l === "data-requested") },
            { end: "end failed-no-target", lines: [] },
            uri,
          );
        } finally {
          await source.stop();
        }
        assert.equal(await app.session.url(), PAGE, uri);
        assert.equal(
          await app.session.execute("return document.querySelectorAll('.nav-item.active').length"),
          1,
        );
        assert.equal(
          await app.session.execute("return document.querySelector('main.screen h1').textContent"),
          "Orvalis",
        );
      }
      assert.deepEqual(listener.requests, []);
    } finally {
      await app.close();
    }
  });
}
