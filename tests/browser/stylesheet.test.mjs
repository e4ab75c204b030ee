// The stylesheet as the page loads it: the generated head, the budget, and
// the two breakpoints that close it.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { openApp, startHarness } from "../lib/chromium.mjs";

const UTILITIES = [
  ".fixed",
  ".block",
  ".table",
  ".hidden",
  ".bg-amber-500",
  ".bg-blue-600",
  ".bg-emerald-600",
  ".bg-stone-500",
  ".filter",
];
const MEDIA = ["(width<=1100px)", "(width<=720px)"];
const MAX_BYTES = 10_235;

let harness;
let app;
before(async () => {
  harness = await startHarness();
  app = await openApp(harness);
});
after(async () => {
  await app?.close();
  await harness?.stop();
});

// Every top-level rule of the one stylesheet, in order, as the engine parsed it.
async function topLevelRules() {
  return app.page.evaluate(() => {
    const sheets = [...document.styleSheets];
    if (sheets.length !== 1) throw new Error(`expected one stylesheet, found ${sheets.length}`);
    return [...sheets[0].cssRules].map((rule) =>
      rule instanceof CSSMediaRule
        ? { media: rule.conditionText, count: rule.cssRules.length }
        : { selector: rule.selectorText },
    );
  });
}

test("the reset comes first, then exactly the nine utilities, then the application rules", async () => {
  const rules = await topLevelRules();
  const first = rules.findIndex((r) => r.selector === UTILITIES[0]);
  assert.ok(first > 0, "the utilities follow the reset");
  assert.match(
    rules[0].selector,
    /^\*, ::?before, ::?after, ::backdrop$/,
    "custom property defaults open the head",
  );
  for (const rule of rules.slice(0, first)) {
    assert.doesNotMatch(
      rule.selector ?? "",
      /(^|[\s,])\./,
      `reset rule without classes: ${rule.selector}`,
    );
  }
  assert.deepEqual(
    rules.slice(first, first + UTILITIES.length).map((r) => r.selector),
    UTILITIES,
  );
  assert.equal(
    rules[first + UTILITIES.length].selector,
    ":root",
    "application rules follow at once",
  );
  const utilityCount = rules.filter((r) => UTILITIES.includes(r.selector)).length;
  assert.equal(utilityCount, UTILITIES.length, "no utility appears twice");
});

test("the two breakpoints close the stylesheet, the narrower last", async () => {
  const rules = await topLevelRules();
  const tail = rules.slice(-2);
  assert.deepEqual(
    tail.map((r) => r.media?.replace(/\s+/g, "")),
    MEDIA,
  );
  assert.ok(tail.every((r) => r.count > 0));
  assert.equal(rules.filter((r) => r.media).length, 2, "no other media block");
});

test("the built file writes both media queries in range form and stays within budget", async () => {
  const href = await app.page.evaluate(() => document.styleSheets[0].href);
  const response = await app.page.request.get(href);
  assert.equal(response.headers()["content-type"], "text/css");
  assert.equal(response.headers()["content-security-policy"], undefined);
  const body = await response.body();
  const text = body.toString("utf8");
  assert.deepEqual(
    [...text.matchAll(/@media\s*([^{]*)\{/g)].map((m) => m[1].trim()),
    MEDIA,
  );
  assert.ok(body.length <= MAX_BYTES, `stylesheet is ${body.length} bytes, budget ${MAX_BYTES}`);
});
