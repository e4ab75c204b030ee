// Other programs of the desktop session reach the app over the session bus,
// where GtkApplication publishes its actions (org.gtk.Actions and
// org.freedesktop.Application). None of what they can call acts on the
// page: the Edit menu's actions (cut, copy, paste, select all, undo, redo)
// live in a group of the window that the bus does not see, while the menu
// and its shortcuts (edit-shortcuts.test.mjs) keep working. Each build alike.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { after, before, describe, test } from "node:test";
import { launchWithWindow, pressKeys, waitFor } from "./lib/app.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { WAIT_MS } from "../lib/wait.mjs";

const run = promisify(execFile);
const APP_PATH = "/io/orvalis/Orvalis";
const PAGE_ACTIONS = ["cut", "copy", "paste", "select-all", "undo", "redo"];

const gdbus = (...args) =>
  run("gdbus", ["call", "--session", ...args], { timeout: WAIT_MS }).then(
    ({ stdout }) => ({ ok: true, text: stdout.trim() }),
    (error) => ({ ok: false, text: String(error.stderr ?? error.message).trim() }),
  );

const busCall = (...args) =>
  gdbus(
    "--dest",
    "org.freedesktop.DBus",
    "--object-path",
    "/org/freedesktop/DBus",
    "--method",
    ...args,
  );

// The app's connection on the session bus that publishes its actions: the
// app's process may hold others (the engine's), which need not answer.
async function uniqueNameOf(pid) {
  const names = (await busCall("org.freedesktop.DBus.ListNames")).text.match(/':[0-9.]+'/g) ?? [];
  for (const quoted of names) {
    const name = quoted.slice(1, -1);
    const owner = await busCall("org.freedesktop.DBus.GetConnectionUnixProcessID", name);
    if (!owner.ok || owner.text !== `(uint32 ${pid},)`) continue;
    const node = await gdbus(
      "--timeout",
      "5",
      "--dest",
      name,
      "--object-path",
      APP_PATH,
      "--method",
      "org.freedesktop.DBus.Introspectable.Introspect",
    );
    if (node.ok && node.text.includes("org.gtk.Actions")) return name;
  }
  throw new Error(`no connection of process ${pid} publishes ${APP_PATH} on the session bus`);
}

// The actions published at `path` by `busName`, as another program lists them.
async function listedActions(busName, path) {
  const listed = await gdbus(
    "--dest",
    busName,
    "--object-path",
    path,
    "--method",
    "org.gtk.Actions.List",
  );
  return listed.ok ? (listed.text.match(/'([^']+)'/g) ?? []).map((name) => name.slice(1, -1)) : [];
}

// A field at the top of the page of `session` holding `text`, all of it
// selected.
const fieldWithSelectedText = (session, text) =>
  session.execute(
    `document.getElementById("bus-probe")?.remove();
     const input = document.createElement("input");
     input.id = "bus-probe";
     input.value = arguments[0];
     document.body.prepend(input);
     input.focus();
     input.select();
     return [input.value, input.selectionStart, input.selectionEnd];`,
    [text],
  );
const fieldState = (session) =>
  session.execute(
    "const f = document.getElementById('bus-probe'); return [f.value, f.selectionStart, f.selectionEnd]",
  );

for (const build of BUILDS) {
  describe(build.toolkit, () => {
    let app;
    let busName;
    before(async () => {
      app = await launchWithWindow({ binary: build.automation });
      busName = await uniqueNameOf(await app.pid());
    });
    after(async () => app?.close());

    test("the actions published on the session bus hold none that acts on the page", async () => {
      const published = [
        ...(await listedActions(busName, APP_PATH)),
        ...(await listedActions(busName, `${APP_PATH}/window/1`)),
      ];
      // The application's own actions are there (the listing itself works).
      assert.ok(published.includes("quit"), `published: ${published.join(", ")}`);
      assert.deepEqual(
        published.filter((name) => PAGE_ACTIONS.includes(name)),
        [],
      );
    });

    test("another program cannot cut, paste, select or undo in the page, through either interface", async () => {
      assert.deepEqual(await fieldWithSelectedText(app.session, "secret"), ["secret", 0, 6]);
      const calls = [];
      // Both interfaces GApplication exports its actions through.
      const activations = [
        "org.gtk.Actions.Activate",
        "org.freedesktop.Application.ActivateAction",
      ];
      for (const action of ["cut", "paste", "undo", "copy", "select-all", "redo"]) {
        for (const method of activations) {
          const args = ["--object-path", APP_PATH, "--method", method, action, "[]", "{}"];
          calls.push(await gdbus("--dest", busName, ...args));
        }
      }
      // Each call is refused; a refused call still answers, so the app has seen
      // them all by now.
      assert.deepEqual(
        calls.filter((call) => call.ok),
        [],
      );
      assert.deepEqual(await fieldState(app.session), ["secret", 0, 6]);

      // The window's own shortcut still cuts: the action is there, only not on
      // the bus.
      await pressKeys(app.window, "ctrl+x");
      await waitFor(
        "Ctrl+X to cut the field's text",
        async () => (await fieldState(app.session))[0] === "",
      );
    });
  });
}
