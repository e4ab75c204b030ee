// How the frame and every layout pattern reflow across the two breakpoints,
// measured on the live page, on each of the fourteen screens in turn.
import assert from "node:assert/strict";
import { test } from "node:test";
import { SCREENS } from "../lib/screens.mjs";
import { pageForFile } from "../lib/chromium.mjs";

const HEIGHT = 860;

// Column counts of each grid pattern per stage: wider than 1100px, 1100px
// and below, 720px and below.
const STAGES = {
  wide: {
    shell: "column",
    position: "static",
    nav: 1,
    h1: "34px",
    padding: "28px",
    action: "right",
    grids: {
      ".metric-grid": 4,
      ".engine-grid": 4,
      ".form-band": 3,
      ".scenario-grid": 6,
      ".rule-grid": 3,
      ".rule-grid.compact": 3,
      ".two-column": 2,
      ".question-grid": 2,
      ".settings-grid": 2,
      ".allocation-row": 3,
    },
  },
  mid: {
    shell: "top",
    position: "sticky",
    nav: 3,
    h1: "34px",
    padding: "28px",
    action: "right",
    grids: {
      ".metric-grid": 2,
      ".engine-grid": 2,
      ".form-band": 2,
      ".scenario-grid": 2,
      ".rule-grid": 3,
      ".rule-grid.compact": 3,
      ".two-column": 2,
      ".question-grid": 2,
      ".settings-grid": 2,
      ".allocation-row": 3,
    },
  },
  narrow: {
    shell: "top",
    position: "sticky",
    nav: 1,
    h1: "28px",
    padding: "18px",
    action: "below",
    grids: {
      ".metric-grid": 1,
      ".engine-grid": 1,
      ".form-band": 1,
      ".scenario-grid": 1,
      ".rule-grid": 1,
      ".rule-grid.compact": 1,
      ".two-column": 1,
      ".question-grid": 1,
      ".settings-grid": 1,
      ".allocation-row": 1,
    },
  },
};

// tableScrolls: the table's frame is narrower than the table's 860px minimum.
// pageFits: the document is no wider than the viewport. At 1101px the six
// scenario columns (120px at least each) need more room than the screen has,
// so a screen with a scenario grid is wider than the viewport there (every
// other screen fits); below 320px the body's minimum width makes every page
// scroll sideways.
const WIDTHS = [
  { width: 1280, stage: "wide", tableScrolls: false, pageFits: true },
  { width: 1101, stage: "wide", tableScrolls: true, pageFits: false },
  { width: 1100, stage: "mid", tableScrolls: false, pageFits: true },
  { width: 721, stage: "mid", tableScrolls: true, pageFits: true },
  { width: 720, stage: "narrow", tableScrolls: true, pageFits: true },
  { width: 300, stage: "narrow", tableScrolls: true, pageFits: false },
];

const { app } = pageForFile({ width: 1280, height: HEIGHT });

// Shows the screen of a sidebar entry.
async function show(label) {
  await app.page.getByRole("button", { name: label, exact: true }).click();
  await app.page.waitForFunction(
    (title) => document.querySelector("main.screen h1")?.textContent === title,
    SCREENS.find((s) => s.label === label).title,
  );
}

// Everything the reflow table checks, measured in one pass on the screen
// shown: grids and tables that the screen lacks are simply absent.
function measure(gridSelectors) {
  const style = (el) => getComputedStyle(el);
  const box = (el) => el.getBoundingClientRect();
  const columns = (el) => {
    const tracks = style(el).gridTemplateColumns;
    return tracks === "none" ? 0 : tracks.trim().split(/\s+/).length;
  };
  const shell = document.querySelector(".app-shell");
  const sidebar = document.querySelector(".sidebar");
  const screen = document.querySelector(".app-shell > main.screen");
  const title = screen.querySelector(".screen-title");
  const [block, action] = [...title.children].map(box);
  const navLefts = [...document.querySelectorAll("nav .nav-item")].map((b) =>
    Math.round(box(b).left),
  );
  const grids = {};
  for (const selector of gridSelectors) {
    const found = [...screen.querySelectorAll(selector)];
    if (found.length) grids[selector] = [...new Set(found.map(columns))];
  }
  const wraps = [...screen.querySelectorAll(".table-wrap")];
  return {
    frame: {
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
    },
    action: !action
      ? null
      : action.top === block.top && action.left >= block.right
        ? "right"
        : action.top >= block.bottom
          ? "below"
          : "neither",
    grids,
    tableScrolls: wraps.map((wrap) => wrap.scrollWidth > wrap.clientWidth),
    wrapInsideScreen: wraps.map(
      (wrap) => box(wrap).right <= box(screen).right - parseFloat(style(screen).paddingRight),
    ),
    scenarioGrid: screen.querySelector(".scenario-grid") !== null,
    pageFits: document.documentElement.scrollWidth <= document.documentElement.clientWidth,
  };
}

// The measurements of every screen, by label.
async function measureEveryScreen(gridSelectors) {
  const measured = {};
  for (const { label } of SCREENS) {
    await show(label);
    measured[label] = await app.page.evaluate(measure, gridSelectors);
  }
  return measured;
}

// Per grid pattern, the column counts seen on all screens together.
function gridsOfAll(measured) {
  const counts = {};
  for (const { grids } of Object.values(measured)) {
    for (const [selector, seen] of Object.entries(grids))
      counts[selector] = [...new Set([...(counts[selector] ?? []), ...seen])];
  }
  return counts;
}

const byLabel = (measured, pick) =>
  Object.fromEntries(Object.entries(measured).map(([label, m]) => [label, pick(m)]));

for (const { width, stage, tableScrolls, pageFits } of WIDTHS) {
  test(`layout at a viewport ${width}px wide`, async () => {
    await app.page.setViewportSize({ width, height: HEIGHT });
    const expected = STAGES[stage];
    const { grids, action, ...frame } = expected;
    const measured = await measureEveryScreen(Object.keys(grids));

    assert.deepEqual(
      byLabel(measured, (m) => m.frame),
      byLabel(measured, () => frame),
    );
    const actions = Object.values(measured)
      .map((m) => m.action)
      .filter((a) => a !== null);
    assert.ok(actions.length > 0, "some screen has an action in its title row");
    assert.deepEqual(
      actions,
      actions.map(() => action),
    );
    assert.deepEqual(
      gridsOfAll(measured),
      Object.fromEntries(Object.entries(grids).map(([selector, count]) => [selector, [count]])),
    );
    const wraps = Object.values(measured).flatMap((m) => m.tableScrolls);
    assert.ok(wraps.length > 0, "some screen has a table");
    assert.deepEqual(
      wraps,
      wraps.map(() => tableScrolls),
    );
    assert.deepEqual(
      Object.values(measured).flatMap((m) => m.wrapInsideScreen),
      wraps.map(() => true),
    );
    const fits = (m) => (width >= 320 && !pageFits ? !m.scenarioGrid : pageFits);
    assert.ok(
      Object.values(measured).some((m) => m.scenarioGrid),
      "some screen has a scenario grid",
    );
    assert.deepEqual(
      byLabel(measured, (m) => m.pageFits),
      byLabel(measured, fits),
    );
  });
}

test("the sidebar scrolls away with the page above 1100px and stays in view at 1100px", async (t) => {
  t.after(() => app.page.evaluate(() => window.scrollTo(0, 0)));
  // The longest screen, with room to scroll at both widths.
  await show("Agent Monitor");
  for (const [width, top] of [
    [1101, -300],
    [1100, 0],
  ]) {
    await app.page.setViewportSize({ width, height: HEIGHT });
    const got = await app.page.evaluate(() => {
      window.scrollTo(0, 300);
      return {
        scrolled: window.scrollY,
        top: document.querySelector(".sidebar").getBoundingClientRect().top,
      };
    });
    assert.deepEqual(got, { scrolled: 300, top }, `at ${width}px`);
  }
});

// The computed style properties of the first element matching `selector`
// on the first screen that has one.
async function styleOnSomeScreen(selector, properties) {
  for (const { label } of SCREENS) {
    await show(label);
    const found = await app.page.evaluate(
      ([css, names]) => {
        const element = document.querySelector(css);
        return element && names.map((name) => getComputedStyle(element)[name]);
      },
      [selector, properties],
    );
    if (found) return found;
  }
  throw new Error(`no screen shows ${selector}`);
}

// The colour of a metric value without a tone class. Every metric of the
// real screens carries a tone, so one value is copied without its class
// into its own tile, measured and removed.
async function untonedMetricColour() {
  for (const { label } of SCREENS) {
    await show(label);
    const colour = await app.page.evaluate(() => {
      const toned = document.querySelector(".metric strong");
      if (!toned) return null;
      const untoned = toned.cloneNode(true);
      untoned.removeAttribute("class");
      toned.after(untoned);
      const { color } = getComputedStyle(untoned);
      untoned.remove();
      return color;
    });
    if (colour) return colour;
  }
  throw new Error("no screen shows a metric");
}

test("weights, tones and card icons", async () => {
  await app.page.setViewportSize({ width: 1280, height: HEIGHT });
  const one = async (selector, property) => (await styleOnSomeScreen(selector, [property]))[0];
  const got = {
    weights: [
      await one("h1", "fontWeight"),
      await one("h2", "fontWeight"),
      await one("th", "fontWeight"),
    ],
    untoned: await untonedMetricColour(),
    neutral: await one(".metric-neutral", "color"),
    pageText: await one(":root", "color"),
    engineIcon: await styleOnSomeScreen(".engine:not(.agent-card) svg", ["color", "marginBottom"]),
    agentIcon: await styleOnSomeScreen(".agent-card-top svg", ["color", "marginBottom"]),
    minHeights: [
      await one(".engine:not(.agent-card)", "minHeight"),
      await one(".agent-card", "minHeight"),
    ],
  };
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
  await show("Dashboard");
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
