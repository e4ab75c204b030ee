// The release build as a screen reader meets it, over AT-SPI: the sidebar
// entries are buttons named by their labels with the current one marked;
// each screen, opened by the entry's own action, has its heading; every
// control is named by its caption alone; every table gives its column
// headers; no control or icon is left without a name.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
  accessibilityClient,
  byRole,
  nodes,
  startAccessibilityBus,
  withAccessibility,
} from "./lib/accessibility.mjs";
import { appWindow, freshHome, pageDrawn, startRelease, waitFor } from "./lib/app.mjs";
import { SCREENS } from "../lib/screens.mjs";

// The roles a control inside a caption label takes.
const CONTROL_ROLES = new Set(["combo box", "entry", "spin button", "check box", "date editor"]);
const NAMED_ROLES = new Set([...CONTROL_ROLES, "push button", "image", "link", "menu item"]);
// How many tables each screen shows; the others show none.
const TABLES = { "covered-calls": 1, robustness: 1, research: 1, agents: 4, recommendations: 1 };
const SCREENER_COLUMNS = [
  "Ticker",
  "Name",
  "Score",
  "Trend",
  "Liquidity",
  "Premium",
  "Assignment",
  "Risk",
];
const TOGGLES = [
  "Offline mode",
  "Optional market data downloads",
  "Optional research downloads",
  "Paper broker adapter",
  "Manual Robinhood tickets",
  "Broker API integration",
  "Live trading kill switch",
  "Third-party telemetry",
  "Block Canadian stocks",
  "Database encryption",
];
const OBJECT_REPLACEMENT = /\uFFFC/g;

let bus;
let home;
let app;
let client;
before(async () => {
  bus = await startAccessibilityBus();
  home = freshHome();
  app = startRelease([], withAccessibility(home.env));
  const window = await appWindow();
  await waitFor("the page to be drawn", () => pageDrawn(window));
  client = accessibilityClient(app.child.pid);
});
after(async () => {
  await client?.close();
  if (app && app.child.exitCode === null) app.child.kill("SIGTERM");
  await app?.exited;
  home?.remove();
  await bus?.stop();
});

const documentOf = (tree) => byRole(tree, "document web")[0];
const navigation = (doc) => byRole(doc, "landmark").find((n) => n.name === "Primary");
const isCurrent = (entry) => entry.attributes.current === "page";

// The tree once the screen titled `title` shows.
function treeShowing(title) {
  return waitFor(`the accessible heading "${title}"`, async () => {
    const doc = documentOf(await client.tree());
    return (
      doc &&
      byRole(doc, "heading").some((h) => h.name === title && h.attributes.level === "1") &&
      doc
    );
  });
}

// Each caption label's text and the name of the control inside it.
function labelledControls(doc) {
  return byRole(doc, "label")
    .map((label) => ({ label, control: label.children.find((c) => CONTROL_ROLES.has(c.role)) }))
    .filter(({ control }) => control)
    .map(({ label, control }) => ({
      role: control.role,
      caption: label.text.replace(OBJECT_REPLACEMENT, "").trim(),
      name: control.name,
    }));
}

function unnamed(doc) {
  return [...nodes(doc)]
    .filter((n) => NAMED_ROLES.has(n.role) && !n.name?.trim())
    .map((n) => n.role);
}

test("the sidebar: fourteen buttons named by their labels, the first one current", async () => {
  const doc = await treeShowing(SCREENS[0].title);
  const entries = byRole(navigation(doc), "push button");
  assert.deepEqual(
    entries.map((e) => e.name),
    SCREENS.map((s) => s.label),
  );
  assert.deepEqual(
    entries.filter(isCurrent).map((e) => e.name),
    [SCREENS[0].label],
  );
});

test("every screen from its entry's action: heading, current entry, named controls and column headers", async () => {
  let controlsSeen = 0;
  for (const screen of SCREENS) {
    await client.press(screen.label);
    const doc = await treeShowing(screen.title);
    const where = screen.id;

    const entries = byRole(navigation(doc), "push button");
    assert.deepEqual(
      entries.filter(isCurrent).map((e) => e.name),
      [screen.label],
      `${where}: current entry`,
    );
    assert.equal(
      byRole(doc, "heading")[0].name,
      screen.title,
      `${where}: the first heading is the title`,
    );

    const controls = labelledControls(doc);
    controlsSeen += controls.length;
    // A toggle row's text names its checkbox and is not given again as the
    // label's own text: those names are checked against the texts themselves.
    const [captioned, toggles] = [
      controls.filter((c) => c.caption),
      controls.filter((c) => !c.caption),
    ];
    for (const control of captioned) {
      assert.equal(
        control.name,
        control.caption,
        `${where}: a ${control.role}'s name is its caption`,
      );
    }
    assert.deepEqual(
      toggles.map((c) => `${c.role} ${c.name}`),
      screen.id === "settings" ? TOGGLES.map((text) => `check box ${text}`) : [],
      `${where}: controls whose label has no text of its own`,
    );

    const tables = byRole(doc, "table");
    assert.equal(tables.length, TABLES[screen.id] ?? 0, `${where}: tables`);
    for (const table of tables) {
      assert.ok(table.columns.length > 0, `${where}: a table has columns`);
      for (const header of table.columns) {
        assert.equal(header?.role, "column header", `${where}: every column has its header`);
        assert.ok(header.text.trim(), `${where}: every column header has its text`);
      }
    }
    if (screen.id === "covered-calls") {
      assert.deepEqual(
        tables[0].columns.map((h) => h.text),
        SCREENER_COLUMNS,
      );
    }

    assert.deepEqual(unnamed(doc), [], `${where}: every control and icon has a name`);
  }
  // Risk 7, Deposit 3, Options 5, Wheel 6, Backtesting 6, Settings 14.
  assert.equal(controlsSeen, 41, "the labelled controls of every screen were read");
});
