// Keyboard shortcuts as a user types them into the window, on each build:
// the Edit menu's act on the page's fields; zoom shortcuts do nothing.
import assert from "node:assert/strict";
import { test } from "node:test";
import { launchWithWindow, pressKeys, waitFor } from "./lib/app.mjs";
import { forEachBuild } from "../lib/builds.mjs";

forEachBuild(
  (build) => launchWithWindow({ binary: build.automation }),
  (build, app) => {
    const value = () => app.session.execute("return document.getElementById('probe').value");

    // A fresh, empty, focused field at the top of the page, for one test's keys.
    const freshProbe = () =>
      app.session.execute(
        `document.getElementById("probe")?.remove();
         const input = document.createElement("input");
         input.id = "probe";
         document.body.prepend(input);
         input.focus();`,
      );

    test(`${build.toolkit}: select all, copy, paste, undo and redo`, async () => {
      await freshProbe();
      await pressKeys(app.window, "a", "b", "c");
      await waitFor("the typed text", async () => (await value()) === "abc", 10_000);
      const selection = () =>
        app.session.execute(
          "const f = document.getElementById('probe'); return [f.selectionStart, f.selectionEnd]",
        );
      // Each step waits for what it can observe before the next key goes out:
      // keys travel through the window system and the web process, and a busy
      // machine can deliver a paste before the selection it depends on.
      const steps = [
        ["ctrl+a", async () => (await selection()).join() === "0,3"],
        ["ctrl+c", null],
        ["End", async () => (await selection()).join() === "3,3"],
        ["ctrl+v", async () => (await value()) === "abcabc"],
        ["ctrl+z", async () => (await value()) === "abc"],
        ["ctrl+shift+z", async () => (await value()) === "abcabc"],
        ["ctrl+a", async () => (await selection()).join() === "0,6"],
        ["ctrl+x", async () => (await value()) === ""],
        ["ctrl+v", async () => (await value()) === "abcabc"],
        ["ctrl+v", async () => (await value()) === "abcabcabcabc"],
      ];
      for (const [key, reached] of steps) {
        await pressKeys(app.window, key);
        if (reached)
          await waitFor(
            `${key} to take effect (value ${JSON.stringify(await value())})`,
            reached,
            10_000,
          );
      }
      assert.equal(await value(), "abcabcabcabc");
    });

    test(`${build.toolkit}: zoom shortcuts leave the page at its size`, async () => {
      await freshProbe();
      const size = () =>
        app.session.execute(
          "return [window.innerWidth, window.innerHeight, window.devicePixelRatio]",
        );
      const before = await size();
      // One chord at a time, the size read after each: a later chord (Ctrl+0
      // above all) could undo what an earlier one did.
      for (const chord of [
        "ctrl+plus",
        "ctrl+equal",
        "ctrl+KP_Add",
        "ctrl+minus",
        "ctrl+KP_Subtract",
        "ctrl+0",
      ]) {
        await pressKeys(app.window, chord);
        // A marker typed after the chord: once it arrives, so has the chord.
        await app.session.execute(
          "const f = document.getElementById('probe'); f.value = ''; f.focus();",
        );
        await pressKeys(app.window, "z");
        await waitFor(`the marker key after ${chord}`, async () => (await value()) === "z", 10_000);
        assert.deepEqual(await size(), before, chord);
      }
    });
  },
);
