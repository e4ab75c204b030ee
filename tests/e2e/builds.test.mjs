// Every build of the app, whichever toolkit it is built on, as a user meets
// it: the window "Orvalis" paired with its desktop entry by WM_CLASS, the
// page drawn, Ctrl+Q ending it with status 0 and leaving nothing in HOME,
// and an export click saving the file's exact bytes in the Download folder.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { promisify } from "node:util";
import {
  findWindow,
  freshHome,
  launchApp,
  minimumSize,
  pageDrawn,
  pressKeys,
  runtimeFolder,
  startRelease,
  waitFor,
  windowInfo,
} from "./lib/app.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { EXPORTS } from "../lib/csv.mjs";
import { openScreen } from "../lib/page.mjs";
import { screenById } from "../lib/screens.mjs";
import { within } from "../lib/wait.mjs";
import { clickElement } from "../lib/x11.mjs";
import { savedListing } from "./lib/download-writer.mjs";

const run = promisify(execFile);
const APP_ID = "io.orvalis.Orvalis";

// GLib's warnings and criticals, from GTK, WebKit or our own code.
const complaints = (stderr) =>
  stderr.split("\n").filter((line) => /\b(CRITICAL|WARNING) \*\*/.test(line));

const wmClass = async (window) => {
  const { stdout } = await run("xprop", ["-id", window, "WM_CLASS"]);
  return [...stdout.matchAll(/"([^"]*)"/g)].map((match) => match[1]);
};

for (const build of BUILDS) {
  test(`${build.toolkit}: the window "Orvalis" carries the app id as WM_CLASS, draws the page, and Ctrl+Q ends it with 0, leaving HOME empty`, async () => {
    const home = freshHome();
    // The sandbox launcher's instance files go to the runtime folder (a
    // desktop session's tmpfs), which is not HOME.
    const runtime = runtimeFolder();
    const env = { ...home.env, XDG_RUNTIME_DIR: runtime.dir };
    const { child, exited } = startRelease([], env, build.release);
    try {
      const window = await findWindow(child.pid);
      assert.equal((await windowInfo(window)).title, "Orvalis");
      assert.deepEqual(await wmClass(window), [APP_ID, APP_ID]);
      await waitFor("the page drawn", () => pageDrawn(window));
      await pressKeys(window, "ctrl+q");
      const { code, signal, stderr } = await within(exited, "the app to end after Ctrl+Q");
      assert.deepEqual({ code, signal }, { code: 0, signal: null });
      assert.deepEqual(complaints(stderr), []);
      // The engine's caches, storage and salts are kept in memory only.
      assert.deepEqual(fs.readdirSync(home.home, { recursive: true }), []);
    } finally {
      child.kill("SIGTERM");
      home.remove();
      runtime.remove();
    }
  });

  test(`${build.toolkit}: the page's viewport is 1280×860 at least 1024×720, and a click on "Export CSV" saves the file's exact bytes in the Download folder`, async () => {
    const app = await launchApp({ binary: build.automation });
    try {
      const [{ screen, button, fileName, bytes }] = EXPORTS;
      const window = await findWindow(await app.pid());
      const viewport = await app.session.execute("return [window.innerWidth, window.innerHeight]");
      assert.deepEqual(viewport, [1280, 860]);
      // What the window has beyond the view (the menu bar) is in its minimum too.
      const chrome = (await windowInfo(window)).height - viewport[1];
      const minimum = await minimumSize(window);
      assert.deepEqual([minimum.width, minimum.height - chrome], [1024, 720]);
      assert.equal((await openScreen(app, screen)).title, screenById(screen).title);
      await clickElement(app, `main.screen .screen-title button[aria-label="${button}"]`);
      const file = path.join(app.downloads, fileName);
      await waitFor(
        `${fileName} to be saved`,
        () => fs.existsSync(file) && fs.statSync(file).size >= bytes.length,
      );
      assert.deepEqual(await savedListing(app.downloads), [fileName]);
      assert.ok(fs.readFileSync(file).equals(bytes), fs.readFileSync(file, "utf8"));
    } finally {
      await app.close();
    }
  });
}
