// The Edit menu's shortcuts act on the page's fields: the keys reach the
// window as a user types them and the menu's actions edit the page.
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
