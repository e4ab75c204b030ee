// Keyboard shortcuts as a user types them into the window: the Edit menu's
// act on the page's fields; zoom shortcuts do nothing.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { appWindow, launchApp, pressKeys, waitFor } from "./lib/app.mjs";
import { ELEMENT } from "./lib/webdriver.mjs";

let app;
before(async () => (app = await launchApp()));
after(async () => app?.close());

const value = () => app.session.execute("return document.getElementById('probe').value");

test("select all, copy, paste, undo and redo", async () => {
  const field = await app.session.execute(
    `const input = document.createElement("input");
     input.id = "probe";
     document.body.prepend(input);
     input.focus();
     return input;`,
  );
  await app.session.sendKeys(field[ELEMENT], "abc");
  assert.equal(await value(), "abc");
  const window = await appWindow();
  for (const [keys, expected] of [
    ["ctrl+a ctrl+c End ctrl+v", "abcabc"],
    ["ctrl+z", "abc"],
    ["ctrl+shift+z", "abcabc"],
    ["ctrl+a ctrl+x", ""],
    ["ctrl+v ctrl+v", "abcabcabcabc"],
  ]) {
    await pressKeys(window, ...keys.split(" "));
    // The keys travel through the window system and the web process.
    await waitFor(`${keys} to give "${expected}"`, async () => (await value()) === expected, 10_000).catch(() => {});
    assert.equal(await value(), expected, keys);
  }
});

test("zoom shortcuts leave the page at its size", async () => {
  const window = await appWindow();
  const size = () => app.session.execute("return [window.innerWidth, window.innerHeight, window.devicePixelRatio]");
  const before = await size();
  await pressKeys(window, "ctrl+plus", "ctrl+equal", "ctrl+KP_Add", "ctrl+minus", "ctrl+KP_Subtract", "ctrl+0");
  // A marker typed after the zoom keys: once it arrives, so have they.
  await app.session.execute("document.getElementById('probe').value = ''; document.getElementById('probe').focus()");
  await pressKeys(window, "z");
  await waitFor("the marker key", async () => (await value()) === "z", 10_000);
  assert.deepEqual(await size(), before);
});
