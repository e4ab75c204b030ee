// Real clicks through the sidebar: each entry becomes the one active entry
// and brings its own screen.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { launchApp } from "./lib/app.mjs";
import { Session } from "../lib/webdriver.mjs";

let app;
before(async () => (app = await launchApp()));
after(async () => app?.close());

const activeEntries = () =>
  app.session.execute(
    "return [...document.querySelectorAll('.nav-item.active')].map((item) => item.textContent)",
  );
const heading = () =>
  app.session.execute("return document.querySelector('h1')?.textContent ?? null");

test("every sidebar entry opens its own screen", async () => {
  const entries = await app.session.findElements(".nav-item");
  assert.equal(entries.length, 14);
  const labels = await Promise.all(entries.map((entry) => app.session.text(entry)));
  const headings = new Set([await heading()]);
  assert.deepEqual(await activeEntries(), [labels[0]]);

  // The first entry is active at start, so it is clicked last.
  for (const index of [...labels.keys()].slice(1).concat(0)) {
    const before = await heading();
    await app.session.click(entries[index]);
    assert.deepEqual(await activeEntries(), [labels[index]], labels[index]);
    const after = await heading();
    assert.notEqual(after, before, labels[index]);
    headings.add(after);
    const classes = await app.session.execute("return arguments[0].className", [
      Session.ref(entries[index]),
    ]);
    assert.equal(classes, "nav-item active");
  }
  assert.equal(headings.size, 14);
});
