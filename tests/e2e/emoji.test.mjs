// GTK's emoji shortcuts (Ctrl+. and Ctrl+;) open no emoji chooser over a
// field of the page: the keys after them still reach the field. A chooser
// would take the keyboard for its search entry, and the recent emoji it
// keeps would be stored in the desktop's settings.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { after, before, test } from "node:test";
import { appWindow, launchApp, waitFor } from "./lib/app.mjs";
import { field, sidebarEntries, valueOf } from "../lib/page.mjs";
import { WAIT_MS } from "../lib/wait.mjs";
import { Session } from "../lib/webdriver.mjs";

const run = promisify(execFile);

let app;
before(async () => (app = await launchApp()));
after(async () => app?.close());

for (const shortcut of ["ctrl+period", "ctrl+semicolon"]) {
  test(`${shortcut} in a field opens no chooser: the next key reaches the field`, async () => {
    const entries = await sidebarEntries(app.session);
    await app.session.click(entries.get("Deposit Planner"));
    const amount = await field(app.session, "Deposit amount");
    await app.session.execute(
      "arguments[0].focus(); arguments[0].select(); document.execCommand('insertText', false, '5')",
      [Session.ref(amount)],
    );
    assert.equal(await valueOf(app.session, amount), "5");
    const window = await appWindow();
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
