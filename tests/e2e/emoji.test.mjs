// GTK's emoji shortcuts (Ctrl+. and Ctrl+;) open no emoji chooser over a
// field of the page: the keys after them still reach the field. A chooser
// would take the keyboard for its search entry, and the recent emoji it
// keeps would be stored in the desktop's settings.
//
// The control: the same keys in a field of a plain WebKitGTK view
// (lib/plain-web-view.py) do open the chooser there, so the app's field
// getting the next key is not a shortcut that never reached GTK. Each build
// alike.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { after, test } from "node:test";
import { findWindow, launchApp, waitFor } from "./lib/app.mjs";
import { startPlainWebView } from "./lib/plain-web-view.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { field, sidebarEntries, valueOf } from "../lib/page.mjs";
import { WAIT_MS } from "../lib/wait.mjs";
import { Session } from "../lib/webdriver.mjs";

const run = promisify(execFile);

// One app of each build, started by its first test.
const apps = new Map();
const appOf = async (build) => {
  if (!apps.has(build)) apps.set(build, await launchApp({ binary: build.automation }));
  return apps.get(build);
};
after(() => Promise.all([...apps.values()].map((app) => app.close())));

const SHORTCUTS = ["ctrl+period", "ctrl+semicolon"];

// In the plain view the shortcut takes the keyboard from the page, and the
// "7" after it goes to the chooser's search entry; Escape closes the chooser, and the "8" after it reaches the field,
// which reports its value once it holds an 8.
for (const shortcut of SHORTCUTS) {
  test(`control: ${shortcut} in a field of a plain WebKitGTK view opens the chooser, which takes the next key`, async () => {
    const view = await startPlainWebView({
      script: `const input = document.createElement("input");
        document.body.prepend(input);
        input.focus();
        input.addEventListener("input", () => input.value.includes("8") && done(input.value));`,
    });
    try {
      await run("xdotool", ["windowfocus", "--sync", view.window], { timeout: WAIT_MS });
      const before = view.lines.length;
      const press = (...keys) =>
        run("xdotool", ["key", "--window", view.window, "--clearmodifiers", ...keys], {
          timeout: WAIT_MS,
        });
      // The chooser opens a moment after the shortcut: the keys after it
      // wait until it has taken the keyboard from the view.
      await press(shortcut);
      await waitFor(`the chooser of ${shortcut} to take the keyboard`, () =>
        view.lines.slice(before).includes("focus-out"),
      );
      await press("7", "Escape", "8");
      assert.equal(await view.line("result "), 'result "8"');
    } finally {
      await view.stop();
    }
  });
}

for (const [build, shortcut] of BUILDS.flatMap((b) => SHORTCUTS.map((s) => [b, s]))) {
  test(`${build.toolkit}: ${shortcut} in a field opens no chooser: the next key reaches the field`, async () => {
    const app = await appOf(build);
    const entries = await sidebarEntries(app.session);
    // The screen is opened from the page; the keys below are what is tested.
    await app.session.execute("arguments[0].click()", [
      Session.ref(entries.get("Deposit Planner")),
    ]);
    const amount = await field(app.session, "Deposit amount");
    await app.session.execute(
      "arguments[0].focus(); arguments[0].select(); document.execCommand('insertText', false, '5')",
      [Session.ref(amount)],
    );
    assert.equal(await valueOf(app.session, amount), "5");
    const window = await findWindow(await app.pid());
    await run("xdotool", ["windowfocus", "--sync", window], { timeout: WAIT_MS });
    await run("xdotool", ["key", "--window", window, "--clearmodifiers", shortcut, "7"], {
      timeout: WAIT_MS,
    });
    await waitFor(
      `the 7 typed after ${shortcut} to reach the field`,
      async () => (await valueOf(app.session, amount)) === "57",
    );
  });
}
