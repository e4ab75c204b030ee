// The app as an X11 desktop meets it, on each build: the window's WM_CLASS
// pairs it with its desktop entry, and GTK has nothing to complain about on
// start.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { promisify } from "node:util";
import { findWindow, freshHome, pageDrawn, ROOT, startRelease, waitFor } from "./lib/app.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { within } from "../lib/wait.mjs";

const run = promisify(execFile);
// A desktop entry's id is its file name.
const ENTRY_FILE = path.join(ROOT, "shell/packaging/io.orvalis.Orvalis.desktop");
const ENTRY_ID = path.basename(ENTRY_FILE, ".desktop");
const entryKey = (key) =>
  new RegExp(`^${key}=(.*)$`, "m").exec(fs.readFileSync(ENTRY_FILE, "utf8"))?.[1];

// GLib's warnings and criticals, from GTK, WebKit or our own code.
const complaints = (stderr) =>
  stderr.split("\n").filter((line) => /\b(CRITICAL|WARNING) \*\*/.test(line));

for (const build of BUILDS) {
  test(`${build.toolkit}: the release build's window carries the desktop entry's id as WM_CLASS, and starts without a GTK complaint`, async () => {
    const home = freshHome();
    const { child, exited } = startRelease([], home.env, build.release);
    try {
      const window = await findWindow(child.pid);
      await waitFor("the page drawn", () => pageDrawn(window));
      const { stdout } = await run("xprop", ["-id", window, "WM_CLASS"]);
      const [instance, windowClass] = [...stdout.matchAll(/"([^"]*)"/g)].map((match) => match[1]);
      assert.deepEqual(
        [instance, windowClass, entryKey("StartupWMClass")],
        [ENTRY_ID, ENTRY_ID, ENTRY_ID],
      );
    } finally {
      child.kill("SIGTERM");
    }
    const { stderr } = await within(exited, "the app to end after SIGTERM");
    home.remove();
    assert.deepEqual(complaints(stderr), []);
  });
}
