// Each release build as a screen reader meets it, over AT-SPI: one window
// "Orvalis" holding the menu bar with its submenus named; in the page, the
// sidebar entries are buttons named by their labels with the current one
// marked; each screen, opened by the entry's own action, has its heading;
// every control is named by its caption alone; every table gives its column
// headers; no control or icon is left without a name.
//
// The GTK 4 build's page is not in its tree while its engine has no AT-SPI
// socket to plug it into (docs/PLATFORMS.md): its page checks are skipped
// then, naming why; on an engine that calls one they run as any other.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import {
  accessibilityClient,
  byRole,
  engineEmbedsPageInGtk4Tree,
  nodes,
  startAccessibilityBus,
  withAccessibility,
} from "./lib/accessibility.mjs";
import { findWindow, freshHome, pageDrawn, startRelease, waitFor } from "./lib/app.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { APP_MENU } from "../lib/menu.mjs";
import { fieldsOf, SCREENS } from "../lib/screens.mjs";
import { within } from "../lib/wait.mjs";

// The role a screen reader meets for each kind of form field (WebKitGTK
// gives number and date fields the role of a text entry).
const ROLE_OF = {
  number: "entry",
  date: "entry",
  select: "combo box",
  checkbox: "check box",
};
const CONTROL_ROLES = new Set(Object.values(ROLE_OF));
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

// What keeps the GTK 4 build's page from a screen reader, in one line.
const PAGE_NOT_EMBEDDED =
  "this WebKitGTK 6.0 calls no AT-SPI socket (GTK 4.14 brought one; Debian 12 has GTK 4.8), so the page's tree is not plugged into the window's";
// The builds whose page is not in their accessibility tree.
const gtk4 = BUILDS.find(({ name }) => name === "gtk4");
const PAGE_MISSING = {
  "GTK 4": gtk4 && !engineEmbedsPageInGtk4Tree(gtk4.release) && PAGE_NOT_EMBEDDED,
};

let bus;
before(async () => {
  bus = await startAccessibilityBus();
});
after(async () => bus?.stop());

const documentOf = (tree) => byRole(tree, "document web")[0];
const navigation = (doc) => byRole(doc, "landmark").find((n) => n.name === "Primary");
const isCurrent = (entry) => entry.attributes.current === "page";

// The tree once the screen titled `title` shows.
function treeShowing(client, title) {
  return waitFor(`the accessible heading "${title}"`, async () => {
    const doc = documentOf(await client.tree());
    return (
      doc &&
      byRole(doc, "heading").some((h) => h.name === title && h.attributes.level === "1") &&
      doc
    );
  });
}

// The control inside each label, as role and name.
const labelledControls = (doc) =>
  byRole(doc, "label")
    .flatMap((label) => label.children.filter((c) => CONTROL_ROLES.has(c.role)))
    .map((control) => `${control.role} ${control.name}`);

// The same for the fields a screen must show: each named by its caption.
const expectedControls = (screen) =>
  fieldsOf(screen).map((field) => `${ROLE_OF[field.kind]} ${field.caption}`);

function unnamed(doc) {
  return [...nodes(doc)]
    .filter((n) => NAMED_ROLES.has(n.role) && !n.name?.trim())
    .map((n) => n.role);
}

for (const build of BUILDS) {
  describe(build.toolkit, () => {
    let home;
    let app;
    let client;
    before(async () => {
      home = freshHome();
      app = startRelease([], withAccessibility(home.env), build.release);
      const window = await findWindow(app.child.pid);
      await waitFor("the page to be drawn", () => pageDrawn(window));
      client = accessibilityClient(app.child.pid);
    });
    after(async () => {
      await client?.close();
      if (app && app.child.exitCode === null) app.child.kill("SIGTERM");
      if (app) await within(app.exited, "the app to end after SIGTERM");
      home?.remove();
    });

    // A check of the page: skipped on a build whose page is not in its tree.
    const pageTest = (name, check) =>
      test(`${build.toolkit}: ${name}`, { skip: PAGE_MISSING[build.toolkit] || false }, check);

    test(`${build.toolkit}: one window "Orvalis" holding the menu bar, its submenus named by their titles`, async () => {
      assert.deepEqual(
        (await client.windows()).map(({ role, name }) => `${role} ${name}`),
        ["frame Orvalis"],
      );
      assert.deepEqual(
        (await client.menu()).map((submenu) => submenu.title),
        APP_MENU.map((submenu) => submenu.title),
      );
    });

    pageTest(
      "at start, the sidebar: fourteen buttons named by their labels, the first one current",
      async () => {
        // The tree as the app first shows it, before any test presses an entry.
        const startDoc = await treeShowing(client, SCREENS[0].title);
        const entries = byRole(navigation(startDoc), "push button");
        assert.deepEqual(
          entries.map((e) => e.name),
          SCREENS.map((s) => s.label),
        );
        assert.deepEqual(
          entries.filter(isCurrent).map((e) => e.name),
          [SCREENS[0].label],
        );
      },
    );

    pageTest(
      "every screen from its entry's action: heading, current entry, named controls and column headers",
      async () => {
        for (const screen of SCREENS) {
          await client.press(screen.label);
          const doc = await treeShowing(client, screen.title);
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

          assert.deepEqual(
            labelledControls(doc),
            expectedControls(screen),
            `${where}: every field named by its caption`,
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
      },
    );
  });
}
