// GTK's interactive inspector cannot be opened with its key bindings, on
// either build, even where the desktop's settings allow them (GTK 3's
// org.gtk.Settings.Debug and GTK 4's org.gtk.gtk4.Settings.Debug
// enable-inspector-keybinding, set here through GSettings' keyfile backend
// in the program's own HOME; GTK 4's default allows them too). The keys are
// typed with xdotool into a field of the page; a letter typed after them
// reaches the field only once GTK has handled the keys before it, and then
// no second window may be shown.
//
// The control: a plain window of the same GTK under the very same set-up
// (the same backend, the file written after it started, the same keys) does
// open the inspector, so the app's one window is not a setting that never
// took. GTK 4 opens the inspector, and the warning before it, as untitled
// windows, so windows are counted whatever their title.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { test } from "node:test";
import {
  freshHome,
  launchWithWindow,
  pressKeys,
  visibleWindows,
  waitFor,
  windowPid,
} from "./lib/app.mjs";
import { forEachBuild } from "../lib/builds.mjs";
import { within } from "../lib/wait.mjs";
import { Session } from "../lib/webdriver.mjs";
import { xdotool } from "../lib/x11.mjs";

const PLAIN_WINDOW = path.join(path.dirname(fileURLToPath(import.meta.url)), "lib/plain-window.py");
const INSPECTOR_KEYS = ["ctrl+shift+i", "ctrl+shift+d"];
const SETTINGS_ENV = { GSETTINGS_BACKEND: "keyfile" };

// Each build's GTK as GObject introspection names it, and the path of its
// debug settings.
const GTK = {
  gtk3: { version: "3.0", debugSettings: "org/gtk/settings/debug" },
  gtk4: { version: "4.0", debugSettings: "org/gtk/gtk4/settings/debug" },
};

// The keyfile backend reads the file the HOME holds; it is written after
// the program started, before the keys are pressed, and picked up when GTK
// looks the setting up.
function allowInspectorKeys(home, gtk) {
  const folder = path.join(home, ".config/glib-2.0/settings");
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(
    path.join(folder, "keyfile"),
    `[${gtk.debugSettings}]\nenable-inspector-keybinding=true\ninspector-warning=false\n`,
  );
}

// A plain window of `gtk` in a HOME of its own, under the same settings.
async function startPlainWindow(gtk) {
  const home = freshHome();
  const title = `orvalis-plain-${process.pid}`;
  const child = spawn("/usr/bin/python3", [PLAIN_WINDOW, title, gtk.version], {
    env: { ...home.env, ...SETTINGS_ENV },
    stdio: ["ignore", "pipe", "inherit"],
  });
  const exited = new Promise((resolve) => child.once("exit", resolve));
  let output = "";
  child.stdout.on("data", (chunk) => (output += chunk));
  await waitFor("the plain window", () => output.includes("ready"));
  const id = await xdotool("search", "--sync", "--onlyvisible", "--name", `^${title}$`);
  return {
    home: home.home,
    pid: child.pid,
    window: id.split("\n")[0],
    async stop() {
      child.kill("SIGTERM");
      await within(exited, "the plain window to end");
      home.remove();
    },
  };
}

forEachBuild(
  (build) => launchWithWindow({ binary: build.automation, env: SETTINGS_ENV }),
  (build, app) => {
    const gtk = GTK[build.name];

    test(`control: the same set-up opens GTK ${gtk.version}'s inspector from a plain window`, async () => {
      for (const keys of INSPECTOR_KEYS) {
        const plain = await startPlainWindow(gtk);
        try {
          allowInspectorKeys(plain.home, gtk);
          await pressKeys(plain.window, keys);
          await waitFor(
            `the inspector beside the plain window after ${keys}`,
            async () => (await visibleWindows(plain.pid)).length > 1,
          );
        } finally {
          await plain.stop();
        }
      }
    });

    test("Ctrl+Shift+I and Ctrl+Shift+D open no inspector", async () => {
      allowInspectorKeys(app.home, gtk);
      const pid = await windowPid(app.window);
      const field = await app.session.execute(
        `const input = document.createElement("input");
         input.id = "test-inspector-keys";
         document.body.prepend(input);
         input.focus();
         return input;`,
      );
      const ref = Session.ref(Object.values(field)[0]);
      for (const keys of INSPECTOR_KEYS) {
        const letter = keys.at(-1);
        await pressKeys(app.window, keys, letter);
        await waitFor(`"${letter}" after ${keys}`, async () =>
          (await app.session.execute("return arguments[0].value", [ref])).endsWith(letter),
        );
        assert.equal((await visibleWindows(pid)).length, 1, keys);
      }
      await app.session.execute("document.getElementById('test-inspector-keys').remove();");
    });
  },
);
