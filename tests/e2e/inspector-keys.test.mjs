// GTK's interactive inspector cannot be opened with its key bindings, even
// where the desktop's settings allow them (org.gtk.Settings.Debug
// enable-inspector-keybinding, set here through GSettings' keyfile backend
// in the app's own HOME). The keys are typed with xdotool into a field of
// the page; a letter typed after them reaches the field only once GTK has
// handled the keys before it, and then no second window may be shown.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { appWindow, launchApp, pressKeys, visibleWindows, waitFor, windowPid } from "./lib/app.mjs";
import { Session } from "../lib/webdriver.mjs";

let app;
let window;
before(async () => {
  app = await launchApp({ env: { GSETTINGS_BACKEND: "keyfile" } });
  window = await appWindow();
});
after(async () => app?.close());

// The keyfile backend reads the file the app's HOME holds; it is written
// before the keys are pressed and picked up when GTK looks the setting up.
function allowInspectorKeys(home) {
  const folder = path.join(home, ".config/glib-2.0/settings");
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(
    path.join(folder, "keyfile"),
    "[org/gtk/settings/debug]\nenable-inspector-keybinding=true\ninspector-warning=false\n",
  );
}

test("Ctrl+Shift+I and Ctrl+Shift+D open no inspector", async () => {
  allowInspectorKeys(app.home);
  const pid = await windowPid(window);
  const field = await app.session.execute(
    `const input = document.createElement("input");
     input.id = "test-inspector-keys";
     document.body.prepend(input);
     input.focus();
     return input;`,
  );
  const ref = Session.ref(Object.values(field)[0]);
  for (const [keys, letter] of [
    ["ctrl+shift+i", "i"],
    ["ctrl+shift+d", "d"],
  ]) {
    await pressKeys(window, keys, letter);
    await waitFor(`"${letter}" after ${keys}`, async () =>
      (await app.session.execute("return arguments[0].value", [ref])).endsWith(letter),
    );
    assert.equal((await visibleWindows(pid)).length, 1, keys);
  }
  await app.session.execute("document.getElementById('test-inspector-keys').remove();");
});
