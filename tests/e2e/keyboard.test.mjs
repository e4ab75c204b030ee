// The real app with the keyboard alone (native key events through
// WebDriver): Tab walks every sidebar entry and then every control of the
// screen in document order, Enter and Space open an entry, and the focused
// element shows a ring that a screenshot can see.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { inPage, launchApp, waitFor } from "./lib/app.mjs";
import { describe, focused, KEY, press } from "./lib/keyboard.mjs";
import { decodePng, distance } from "../lib/pixels.mjs";
import { screenById, SCREENS } from "../lib/screens.mjs";

// The screens with form controls, each opened by a key of its own.
const TOUR = [
  { id: "deposits", key: "enter", controls: 3 },
  { id: "risk", key: "space", controls: 7 },
  { id: "options-chain", key: "enter", controls: 5 },
  { id: "wheel", key: "space", controls: 6 },
  { id: "backtesting", key: "enter", controls: 6 },
  // Eight of the ten checkboxes are disabled and so are skipped.
  { id: "settings", key: "space", controls: 6 },
];
const FIRST = `button ${SCREENS[0].label}`;
// Enough presses to cross the page once, and then some.
const MAX_PRESSES = 80;

let app;
before(async () => {
  app = await launchApp();
});
after(async () => app?.close());

// What Tab should reach from `from` on, in document order: the focusable
// elements of the page after it.
function focusablesAfter(session, from) {
  return session.execute(
    `const describe = ${describe};
     const all = [...document.querySelectorAll("button, input, select, a[href], [tabindex]")]
       .filter((e) => !e.disabled && e.tabIndex >= 0 && e.getClientRects().length > 0)
       .map(describe);
     return all.slice(all.indexOf(arguments[0]) + 1);`,
    [from],
  );
}

// Presses Tab until `target` has the focus.
async function tabTo(session, target) {
  for (let presses = 0; presses < MAX_PRESSES; presses += 1) {
    if ((await focused(session)) === target) return;
    await press(session, KEY.tab);
  }
  throw new Error(`Tab never reached ${target}`);
}

// Presses Tab until the focus wraps round to the first entry; the elements
// focused on the way, one entry per element (a date field takes a Tab for
// each of its parts).
async function walkToEnd(session) {
  const seen = [];
  for (let presses = 0; presses < MAX_PRESSES; presses += 1) {
    await press(session, KEY.tab);
    const now = await focused(session);
    if (now === FIRST) return seen;
    if (now !== seen.at(-1)) seen.push(now);
  }
  throw new Error(`the focus never came back to the first entry: ${seen.join(", ")}`);
}

const currentEntries = (session) =>
  session.execute(
    `return [...document.querySelectorAll("nav [aria-current=page]")].map((e) => e.textContent)`,
  );

test("from the start, Tab reaches the fourteen entries in order and comes back round", async () => {
  const { session } = app;
  await press(session, KEY.tab);
  assert.equal(await focused(session), FIRST);
  const rest = await walkToEnd(session);
  assert.deepEqual(
    [FIRST, ...rest],
    SCREENS.map((s) => `button ${s.label}`),
  );
});

test("Enter and Space open an entry; Tab then reaches the rest of the sidebar and every control of the screen in document order", async () => {
  const { session } = app;
  for (const { id, key, controls } of TOUR) {
    const screen = screenById(id);
    const entry = `button ${screen.label}`;
    await tabTo(session, entry);
    await press(session, KEY[key]);
    await waitFor(
      `${screen.title} from ${key}`,
      async () =>
        (await session.execute("return document.querySelector('main.screen h1')?.textContent")) ===
        screen.title,
    );
    assert.deepEqual(await currentEntries(session), [screen.label], `${id}: current entry`);
    assert.equal(await focused(session), entry, `${id}: the entry keeps the focus`);

    const expected = await focusablesAfter(session, entry);
    const laterEntries = SCREENS.slice(SCREENS.indexOf(screen) + 1).map((s) => `button ${s.label}`);
    assert.deepEqual(
      expected.slice(0, laterEntries.length),
      laterEntries,
      `${id}: the sidebar comes first`,
    );
    const fields = expected.filter((e) => /^(input|select) /.test(e));
    assert.equal(fields.length, controls, `${id}: enabled controls on the screen`);
    assert.deepEqual(await walkToEnd(session), expected, `${id}: Tab order`);
  }
});

// Points round a rectangle, on its straight sides (clear of rounded
// corners), each with the pixels 1 to 4 px outside it.
function ringPoints({ x, y, width, height }, corner = 12) {
  const points = [];
  for (let px = x + corner; px < x + width - corner; px += 2) {
    points.push(
      [1, 2, 3, 4].map((d) => [px, y - d]),
      [1, 2, 3, 4].map((d) => [px, y + height - 1 + d]),
    );
  }
  for (let py = y + corner; py < y + height - corner; py += 2) {
    points.push(
      [1, 2, 3, 4].map((d) => [x - d, py]),
      [1, 2, 3, 4].map((d) => [x + width - 1 + d, py]),
    );
  }
  return points;
}

// The ring the engine draws is partly transparent: over any background of
// the page its pixels stay this close to its colour, and the page's own
// colours near a control are far from it.
const RING_TOLERANCE = 64;

test("the focused entry, field and select show a ring of the focus colour all round", async () => {
  const { session } = app;
  await tabTo(session, `button ${screenById("deposits").label}`);
  await press(session, KEY.enter);
  for (const target of [
    `button ${screenById("deposits").label}`,
    "input Deposit amount",
    "select Frequency",
  ]) {
    await tabTo(session, target);
    const { rect, colour } = await session.execute(`
      const element = document.activeElement;
      const rgb = getComputedStyle(element).outlineColor.match(/[0-9.]+/g).slice(0, 3).map(Number);
      return { rect: element.getBoundingClientRect().toJSON(), colour: rgb };`);
    await inPage(session, "requestAnimationFrame(() => requestAnimationFrame(() => done(true)));");
    const image = await decodePng(await session.screenshot());
    const points = ringPoints(rect);
    // Visible: far from the colour of the page beside the element.
    const beside = image.at(rect.x - 7, rect.y + rect.height / 2);
    assert.ok(
      distance(beside, colour) > 2 * RING_TOLERANCE,
      `${target}: ring rgb(${colour}) beside rgb(${beside})`,
    );
    const ringed = points.filter((band) =>
      band.some(([x, y]) => distance(image.at(x, y), colour) <= RING_TOLERANCE),
    );
    assert.ok(
      ringed.length >= 0.95 * points.length,
      `${target}: ${ringed.length} of ${points.length} points round it show the focus colour rgb(${colour})`,
    );
  }
});
