// The fourteen real screens in Chromium under the shell's policy: each opens
// from its sidebar entry without a page error or a policy violation, and the
// grids whose item counts matter reflow across the two breakpoints.
import assert from "node:assert/strict";
import { test } from "node:test";
import { expectedFacts, readScreen, SCREENS, screenById, screenFacts } from "../lib/screens.mjs";
import { openApp, pageForFile } from "../lib/chromium.mjs";

const HEIGHT = 860;

// One page for the reflow tests; each starts from the full width.
const { harness, app } = pageForFile({ width: 1280, height: HEIGHT });

const openScreen = (page, label) => page.getByRole("button", { name: label, exact: true }).click();

test("every screen opens from its entry, with its title and content, without errors or policy violations", async (t) => {
  const tour = await openApp(harness);
  t.after(() => tour.close());
  // Dashboard is shown at start; it is clicked again last, after the others.
  for (const screen of [...SCREENS.slice(1), SCREENS[0]]) {
    await openScreen(tour.page, screen.label);
    const shown = await tour.page.evaluate(readScreen);
    assert.deepEqual(screenFacts(shown, screen), expectedFacts(screen), screen.id);
  }
  assert.equal(await tour.page.title(), "Orvalis");
  assert.deepEqual(await tour.problems(), []);
});

// The viewport widths around the two breakpoints and the stage each is in.
const WIDTHS = [
  [1101, "wide"],
  [1100, "mid"],
  [721, "mid"],
  [720, "narrow"],
];

// Items per row of a grid at each stage; `items` is how many the grid holds.
const WIDE4 = { wide: 4, mid: 2, narrow: 1 };
const FORM = { wide: 3, mid: 2, narrow: 1 };
const PAIR = { wide: 2, mid: 2, narrow: 1 };
const RULES = { wide: 3, mid: 3, narrow: 1 };
const SCENARIOS = { wide: 6, mid: 2, narrow: 1 };

const REFLOW = [
  {
    screen: "dashboard",
    grids: [
      { selector: ".metric-grid", items: 8, perRow: WIDE4 },
      { selector: ".two-column", items: 2, perRow: PAIR },
    ],
  },
  {
    screen: "deposits",
    grids: [
      { selector: ".form-band", items: 3, perRow: FORM },
      { selector: ".rule-grid", items: 3, perRow: RULES },
    ],
  },
  { screen: "strategy", grids: [{ selector: ".engine-grid", items: 4, perRow: WIDE4 }] },
  { screen: "risk", grids: [{ selector: ".question-grid", items: 7, perRow: PAIR }] },
  {
    screen: "options-chain",
    grids: [
      { selector: ".form-band", items: 5, perRow: FORM },
      { selector: ".metric-grid", items: 4, perRow: WIDE4 },
    ],
  },
  {
    screen: "backtesting",
    grids: [
      { selector: ".form-band", items: 6, perRow: FORM },
      { selector: ".metric-grid", items: 6, perRow: WIDE4 },
      { selector: ".scenario-grid", items: 6, perRow: SCENARIOS },
    ],
  },
  {
    screen: "robustness",
    grids: [
      { selector: ".metric-grid", items: 6, perRow: WIDE4 },
      { selector: ".rule-grid.compact", items: 3, perRow: RULES },
    ],
  },
  { screen: "research", grids: [{ selector: ".engine-grid", items: 4, perRow: WIDE4 }] },
  {
    screen: "agents",
    grids: [
      { selector: ".metric-grid", items: 8, perRow: WIDE4 },
      { selector: ".engine-grid", items: 4, perRow: WIDE4 },
      { selector: ".rule-grid.compact", items: 3, perRow: RULES },
    ],
  },
  { screen: "data", grids: [{ selector: ".engine-grid", items: 5, perRow: WIDE4 }] },
  {
    screen: "settings",
    grids: [
      { selector: ".settings-grid", items: 10, perRow: PAIR },
      { selector: ".form-band", items: 4, perRow: FORM },
    ],
  },
];

// Row lengths of `items` laid out `perRow` to a row: 5 by 3 is [3, 2].
function rows(items, perRow) {
  const lengths = [];
  for (let left = items; left > 0; left -= perRow) lengths.push(Math.min(perRow, left));
  return lengths;
}

// Row lengths of every grid matching each selector in the screen, read from
// where the grid's children stand: children sharing a top edge share a row.
function rowShapes(selectors) {
  const screen = document.querySelector(".app-shell > main.screen");
  const shape = (grid) => {
    const lengths = [];
    let lastTop;
    for (const child of grid.children) {
      const top = Math.round(child.getBoundingClientRect().top);
      if (top === lastTop) lengths[lengths.length - 1] += 1;
      else lengths.push(1);
      lastTop = top;
    }
    return lengths;
  };
  return Object.fromEntries(selectors.map((s) => [s, [...screen.querySelectorAll(s)].map(shape)]));
}

for (const { screen: id, grids } of REFLOW) {
  const screen = screenById(id);
  test(`${screen.label}: grids reflow at 1101, 1100, 721 and 720px`, async () => {
    await app.page.setViewportSize({ width: 1280, height: HEIGHT });
    await openScreen(app.page, screen.label);
    const selectors = grids.map((g) => g.selector);
    for (const [width, stage] of WIDTHS) {
      await app.page.setViewportSize({ width, height: HEIGHT });
      const got = await app.page.evaluate(rowShapes, selectors);
      const expected = Object.fromEntries(
        grids.map(({ selector, items, perRow }) => [
          selector,
          got[selector].length ? got[selector].map(() => rows(items, perRow[stage])) : ["present"],
        ]),
      );
      assert.deepEqual(got, expected, `${width}px`);
    }
    assert.deepEqual(await app.problems(), []);
  });
}

test("the six profile buttons stand in one row and wrap when the screen is too narrow for them", async () => {
  await app.page.setViewportSize({ width: 1280, height: HEIGHT });
  await openScreen(app.page, "Strategy Selection");
  const strip = () =>
    app.page.evaluate(rowShapes, [".profile-strip"]).then((got) => got[".profile-strip"]);
  assert.deepEqual(await strip(), [[6]]);
  await app.page.setViewportSize({ width: 1100, height: HEIGHT });
  assert.deepEqual(await strip(), [[6]]);
  await app.page.setViewportSize({ width: 420, height: HEIGHT });
  const narrow = await strip();
  assert.ok(
    narrow[0].length > 1 && narrow[0].reduce((a, b) => a + b) === 6,
    `at 420px: ${JSON.stringify(narrow)}`,
  );
  assert.deepEqual(await app.problems(), []);
});

test("notice-band icons keep their 18px size beside text of several lines", async (t) => {
  const tour = await openApp(harness, { width: 1101, height: HEIGHT });
  t.after(() => tour.close());
  for (const label of [
    "Dashboard",
    "Covered Call Screener",
    "Agent Monitor",
    "Local Data Manager",
  ]) {
    await openScreen(tour.page, label);
    const sizes = await tour.page.$$eval(".notice-band > svg", (icons) =>
      icons.map((icon) => {
        const box = icon.getBoundingClientRect();
        return [box.width, box.height];
      }),
    );
    assert.ok(sizes.length > 0, label);
    for (const size of sizes) assert.deepEqual(size, [18, 18], label);
  }
});
