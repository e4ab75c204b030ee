// The app frame in a real engine, served under the shell's policy: the brand,
// the fourteen entries and switching between them.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { openApp, startHarness } from "../lib/chromium.mjs";
import { directives, expectedDirectives } from "../lib/policy.mjs";
import { SCREENS } from "../lib/screens.mjs";

const LABELS = SCREENS.map((screen) => screen.label);

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.stop();
});

// The labels of the sidebar entries, in order, and which of them are active.
async function sidebar(page) {
  return page.$$eval("nav[aria-label=Primary] > button", (buttons) =>
    buttons.map((b) => ({ label: b.textContent, className: b.className, type: b.type })),
  );
}

// The policy the document must carry, for the script bundle the page loads.
async function documentPolicy(page) {
  const src = await page.$eval("script[type=module]", (script) => script.src);
  return expectedDirectives(await (await page.request.get(src)).body());
}

const activeLabels = (entries) =>
  entries.filter((e) => e.className === "nav-item active").map((e) => e.label);

test("first display: brand, fourteen entries in order, Dashboard active, policy served and kept", async (t) => {
  const app = await openApp(harness);
  t.after(() => app.close());
  const { page, response } = app;

  assert.equal(response.headers()["content-type"], "text/html");
  assert.deepEqual(
    directives(response.headers()["content-security-policy"]),
    await documentPolicy(page),
  );
  assert.deepEqual(
    await page.$eval(".sidebar .brand", (brand) => ({
      mark: brand.querySelector(".brand-mark").textContent,
      name: brand.querySelector("strong").textContent,
      sub: brand.querySelector("strong + span").textContent,
    })),
    { mark: "OV", name: "Orvalis", sub: "Local v1" },
  );
  const entries = await sidebar(page);
  assert.deepEqual(
    entries.map((e) => e.label),
    LABELS,
  );
  assert.ok(entries.every((e) => e.type === "button" && /^nav-item( active)?$/.test(e.className)));
  assert.deepEqual(activeLabels(entries), ["Dashboard"]);
  assert.equal(
    await page.$$eval(".app-shell > *", (kids) => kids.map((k) => k.tagName).join()),
    "ASIDE,MAIN",
  );
  assert.deepEqual(await app.problems(), []);
});

test("clicking entries moves the highlight, nothing else about the document changes", async (t) => {
  const app = await openApp(harness);
  t.after(() => app.close());
  const { page } = app;
  const address = page.url();

  // Research Feed and Trade Recommendations share an icon; each still
  // highlights on its own. The already active entry is clicked twice.
  const order = ["Research Feed", "Trade Recommendations", "Trade Recommendations", ...LABELS];
  for (const label of order) {
    await page.getByRole("button", { name: label, exact: true }).click();
    assert.deepEqual(activeLabels(await sidebar(page)), [label], `after clicking ${label}`);
    assert.equal(await page.locator(".app-shell > main.screen").count(), 1);
    assert.equal(await page.title(), "Orvalis");
    assert.equal(page.url(), address);
  }
  assert.deepEqual(await app.problems(), []);
});

// Guards the check above: a clean run means nothing, unless a violation
// would have been seen.
test("the served policy is enforced and its violations are reported", async (t) => {
  const app = await openApp(harness);
  t.after(() => app.close());
  await app.page.evaluate(() => {
    const script = document.createElement("script");
    script.textContent = "window.__inlineRan = true";
    document.head.append(script);
  });
  assert.equal(await app.page.evaluate(() => window.__inlineRan), undefined);
  const problems = await app.problems();
  assert.ok(
    problems.some((p) => p.startsWith("policy violation: script-src")),
    problems.join("\n"),
  );
});
