// How the frame and every layout pattern reflow across the two breakpoints,
// measured on the live page with the pattern fixture mounted as its screen.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { openApp, startHarness } from "./lib/browser.mjs";
import { mountFixture } from "./lib/fixture.mjs";

const HEIGHT = 860;

// Column counts of each grid pattern per stage: wider than 1100px, 1100px
// and below, 720px and below.
const STAGES = {
  wide: {
    shell: "column", position: "static", nav: 1, h1: "34px", padding: "28px", action: "right",
    grids: {
      ".metric-grid": 4, ".engine-grid": 4, ".form-band": 3, ".scenario-grid": 6, ".rule-grid": 3,
      ".rule-grid.compact": 3, ".two-column": 2, ".question-grid": 2, ".settings-grid": 2, ".allocation-row": 3,
    },
  },
  mid: {
    shell: "top", position: "sticky", nav: 3, h1: "34px", padding: "28px", action: "right",
    grids: {
      ".metric-grid": 2, ".engine-grid": 2, ".form-band": 2, ".scenario-grid": 2, ".rule-grid": 3,
      ".rule-grid.compact": 3, ".two-column": 2, ".question-grid": 2, ".settings-grid": 2, ".allocation-row": 3,
    },
  },
  narrow: {
    shell: "top", position: "sticky", nav: 1, h1: "28px", padding: "18px", action: "below",
    grids: {
      ".metric-grid": 1, ".engine-grid": 1, ".form-band": 1, ".scenario-grid": 1, ".rule-grid": 1,
      ".rule-grid.compact": 1, ".two-column": 1, ".question-grid": 1, ".settings-grid": 1, ".allocation-row": 1,
    },
  },
};

// tableScrolls: the table's frame is narrower than the table's 860px minimum.
// pageFits: the document is no wider than the viewport. At 1101px the six
// scenario columns (120px at least each) need more room than the screen has,
// and below 320px the body's minimum width makes the page scroll sideways.
const WIDTHS = [
  { width: 1280, stage: "wide", tableScrolls: false, pageFits: true },
  { width: 1101, stage: "wide", tableScrolls: true, pageFits: false },
  { width: 1100, stage: "mid", tableScrolls: false, pageFits: true },
  { width: 721, stage: "mid", tableScrolls: true, pageFits: true },
  { width: 720, stage: "narrow", tableScrolls: true, pageFits: true },
  { width: 300, stage: "narrow", tableScrolls: true, pageFits: false },
];

let harness;
let app;
before(async () => {
  harness = await startHarness();
  app = await openApp(harness, { width: 1280, height: HEIGHT });
  await mountFixture(app.page);
});
after(async () => {
  await app?.close();
  await harness?.stop();
});

// Everything the reflow table checks, measured in one pass.
function measure(gridSelectors) {
  const style = (el) => getComputedStyle(el);
  const box = (el) => el.getBoundingClientRect();
  const columns = (el) => {
    const tracks = style(el).gridTemplateColumns;
    return tracks === "none" ? 0 : tracks.trim().split(/\s+/).length;
  };
  const shell = document.querySelector(".app-shell");
  const sidebar = document.querySelector(".sidebar");
  const screen = document.querySelector(".app-shell > main.screen[data-fixture]");
  const title = screen.querySelector(".screen-title");
  const [block, action] = [...title.children].map(box);
  const wrap = screen.querySelector(".table-wrap");
  const navLefts = [...document.querySelectorAll("nav .nav-item")].map((b) => Math.round(box(b).left));
  const grids = {};
  for (const selector of gridSelectors) {
    grids[selector] = [...new Set([...screen.querySelectorAll(selector)].map(columns))];
  }
  return {
    shell:
      box(sidebar).width === 276 && box(screen).left === box(sidebar).right
        ? "column"
        : box(sidebar).width === box(shell).width && box(screen).top >= box(sidebar).bottom
          ? "top"
          : "neither",
    position: style(sidebar).position,
    nav: new Set(navLefts).size,
    h1: style(screen.querySelector("h1")).fontSize,
    padding: style(screen).padding,
    action:
      action.top === block.top && action.left >= block.right
        ? "right"
        : action.top >= block.bottom
          ? "below"
          : "neither",
    grids,
    tableScrolls: wrap.scrollWidth > wrap.clientWidth,
    wrapInsideScreen: box(wrap).right <= box(screen).right - parseFloat(style(screen).paddingRight),
    pageFits: document.documentElement.scrollWidth <= document.documentElement.clientWidth,
  };
}

for (const { width, stage, tableScrolls, pageFits } of WIDTHS) {
  test(`layout at a viewport ${width}px wide`, async () => {
    await app.page.setViewportSize({ width, height: HEIGHT });
    const expected = STAGES[stage];
    const got = await app.page.evaluate(measure, Object.keys(expected.grids));
    const { grids, ...frame } = expected;
    assert.deepEqual(
      { shell: got.shell, position: got.position, nav: got.nav, h1: got.h1, padding: got.padding, action: got.action },
      frame,
    );
    assert.deepEqual(
      got.grids,
      Object.fromEntries(Object.entries(grids).map(([selector, count]) => [selector, [count]])),
    );
    assert.deepEqual(
      { tableScrolls: got.tableScrolls, wrapInsideScreen: got.wrapInsideScreen, pageFits: got.pageFits },
      { tableScrolls, wrapInsideScreen: true, pageFits },
    );
  });
}

test("the sidebar scrolls away with the page above 1100px and stays in view at 1100px", async (t) => {
  t.after(() => app.page.evaluate(() => window.scrollTo(0, 0)));
  for (const [width, top] of [
    [1101, -300],
    [1100, 0],
  ]) {
    await app.page.setViewportSize({ width, height: HEIGHT });
    const got = await app.page.evaluate(() => {
      window.scrollTo(0, 300);
      return { scrolled: window.scrollY, top: document.querySelector(".sidebar").getBoundingClientRect().top };
    });
    assert.deepEqual(got, { scrolled: 300, top }, `at ${width}px`);
  }
});

test("weights, tones and card icons", async () => {
  await app.page.setViewportSize({ width: 1280, height: HEIGHT });
  const got = await app.page.evaluate(() => {
    const style = (selector) => getComputedStyle(document.querySelector(selector));
    return {
      weights: ["h1", "h2", "th"].map((s) => style(s).fontWeight),
      untoned: style(".metric strong:not([class])").color,
      neutral: style(".metric-neutral").color,
      pageText: style(":root").color,
      engineIcon: [style(".engine:not(.agent-card) svg").color, style(".engine:not(.agent-card) svg").marginBottom],
      agentIcon: [style(".agent-card-top svg").color, style(".agent-card-top svg").marginBottom],
      minHeights: [style(".engine:not(.agent-card)").minHeight, style(".agent-card").minHeight],
    };
  });
  const blue = "rgb(34, 102, 170)";
  assert.deepEqual(got, {
    weights: ["400", "400", "700"],
    untoned: "rgb(24, 32, 38)",
    neutral: "rgb(24, 32, 38)",
    pageText: "rgb(24, 32, 38)",
    engineIcon: [blue, "12px"],
    agentIcon: [blue, "0px"],
    minHeights: ["148px", "188px"],
  });
});

test("hovering an entry gives it the active look until the pointer leaves", async () => {
  const { page } = app;
  await page.setViewportSize({ width: 1280, height: HEIGHT });
  const look = (label) =>
    page
      .getByRole("button", { name: label, exact: true })
      .evaluate((el) => [getComputedStyle(el).color, getComputedStyle(el).backgroundColor]);
  const active = await look("Dashboard");
  const resting = await look("Deposit Planner");
  assert.deepEqual(active, ["rgb(255, 255, 255)", "rgb(38, 52, 59)"]);
  assert.deepEqual(resting, ["rgb(217, 225, 228)", "rgba(0, 0, 0, 0)"]);

  await page.getByRole("button", { name: "Deposit Planner", exact: true }).hover();
  assert.deepEqual(await look("Deposit Planner"), active);
  await page.getByRole("button", { name: "Dashboard", exact: true }).hover();
  assert.deepEqual(await look("Dashboard"), active);
  assert.deepEqual(await look("Deposit Planner"), resting);
});
