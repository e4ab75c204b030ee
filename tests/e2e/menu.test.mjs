// The application menu as a user meets it, read and chosen over AT-SPI: its
// submenus, items, separators, shortcuts and disabled items are those of
// the table in tests/lib/menu.mjs, and each item does what it says, seen on
// the window (under a window manager, which minimizing, maximizing and full
// screen need), on a field of the page, or in the app's exit status.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { accessibilityClient, shortcutText } from "./lib/accessibility.mjs";
import { findWindow, launchApp, waitFor } from "./lib/app.mjs";
import { startWindowManager } from "./lib/window-manager.mjs";
import { ABOUT, APP_MENU, SEPARATOR } from "../lib/menu.mjs";
import { ELEMENT } from "../lib/webdriver.mjs";
import { windowState, xdotool } from "../lib/x11.mjs";

// The automation build with its accessibility bridge on (the test display
// may have switched it off), its window and an AT-SPI client for it.
async function launchWithMenu() {
  const app = await launchApp({ env: { NO_AT_BRIDGE: "0" } });
  let client;
  try {
    const pid = await app.pid();
    const window = await findWindow(pid);
    client = accessibilityClient(pid);
    await waitFor("the menu bar over AT-SPI", () => client.menu().catch(() => false));
    return {
      app,
      session: app.session,
      window,
      client,
      choose: (title, label) => client.activate(title, label),
      async close() {
        await client.close();
        await app.close();
      },
    };
  } catch (error) {
    await client?.close();
    await app.close();
    throw error;
  }
}

// The menu bar as the table writes it.
const asTable = (menu) =>
  menu.map(({ title, items }) => ({
    title,
    items: items.map(({ role, name, enabled, keybinding }) => {
      if (role === "separator") return SEPARATOR;
      const shown = { label: name };
      if (role !== "menu item") shown.role = role;
      if (shortcutText(keybinding)) shown.shortcut = shortcutText(keybinding);
      if (!enabled) shown.disabled = true;
      return shown;
    }),
  }));

let wm;
let shared;
before(async () => {
  wm = await startWindowManager();
  shared = await launchWithMenu();
});
after(async () => {
  await shared?.close();
  await wm?.stop();
});

test("the menu bar holds the submenus, items, separators, shortcuts and disabled items of the table", async () => {
  assert.deepEqual(asTable(await shared.client.menu()), APP_MENU);
});

// --- what each item does ------------------------------------------------------

const fieldValue = (session) =>
  session.execute("return document.getElementById('menu-probe').value");
const fieldSelection = (session) =>
  session.execute(
    "const f = document.getElementById('menu-probe'); return [f.selectionStart, f.selectionEnd]",
  );

// A fresh field at the top of the page holding `text` as typed, focused.
async function typedField(session, text) {
  const field = await session.execute(
    `document.getElementById("menu-probe")?.remove();
     const input = document.createElement("input");
     input.id = "menu-probe";
     document.body.prepend(input);
     input.focus();
     return input;`,
  );
  await session.sendKeys(field[ELEMENT], text);
}

const selectRange = (session, start, end) =>
  session.execute("document.getElementById('menu-probe').setSelectionRange(...arguments)", [
    start,
    end,
  ]);

const valueBecomes = (session, expected) =>
  waitFor(`the field to read "${expected}"`, async () => (await fieldValue(session)) === expected);

const stateHas = (window, state, wanted) =>
  waitFor(`the window ${wanted ? "" : "not "}${state}`, async () => {
    const states = await windowState(window);
    return state.split(" ").every((s) => states.includes(s) === wanted);
  });

// Minimized, then given back by the window manager as a user would (the
// window activated from a task list).
async function minimizes({ window }) {
  await stateHas(window, "HIDDEN", true);
  await xdotool("windowactivate", window);
  await stateHas(window, "HIDDEN", false);
}

// The items chosen on one app, in this order (the Edit items work on one
// field in turn), each with what must be done first and the effect it must
// have; `again` chooses the same item again.
const STEPS = [
  [
    "Orvalis",
    "About",
    async ({ client }) => {
      const about = await waitFor("the About window", async () =>
        (await client.windows()).find((w) => w.role === "dialog"),
      );
      assert.deepEqual(about.labels, [ABOUT.name, ABOUT.version]);
      await client.press("Close");
      await waitFor("the About window to close", async () =>
        (await client.windows()).every((w) => w.role !== "dialog"),
      );
    },
  ],
  [
    "Edit",
    "Select All",
    ({ session }) =>
      waitFor(
        "the whole text selected",
        async () => (await fieldSelection(session)).join() === "0,5",
      ),
    ({ session }) => typedField(session, "alpha"),
  ],
  [
    "Edit",
    "Copy",
    // What was copied shows once pasted after the text.
    async ({ session }) => assert.equal(await fieldValue(session), "alpha"),
  ],
  [
    "Edit",
    "Paste",
    ({ session }) => valueBecomes(session, "alphaalpha"),
    ({ session }) => selectRange(session, 5, 5),
  ],
  ["Edit", "Undo", ({ session }) => valueBecomes(session, "alpha")],
  ["Edit", "Redo", ({ session }) => valueBecomes(session, "alphaalpha")],
  [
    "Edit",
    "Cut",
    async ({ session, choose }) => {
      await valueBecomes(session, "phaalpha");
      // What was cut comes back with the next paste.
      await selectRange(session, 8, 8);
      await choose("Edit", "Paste");
      await valueBecomes(session, "phaalphaal");
    },
    ({ session }) => selectRange(session, 0, 2),
  ],
  [
    "View",
    "Toggle Full Screen",
    async ({ window }, again) => {
      await stateHas(window, "FULLSCREEN", true);
      await again();
      await stateHas(window, "FULLSCREEN", false);
    },
  ],
  [
    "Window",
    "Zoom",
    async ({ window }, again) => {
      await stateHas(window, "MAXIMIZED_HORZ MAXIMIZED_VERT", true);
      await again();
      await stateHas(window, "MAXIMIZED_HORZ MAXIMIZED_VERT", false);
    },
  ],
  ["Window", "Minimize", minimizes],
  ["Orvalis", "Hide", minimizes],
];

// The items that end the app, each chosen on an app of its own.
const ENDINGS = [
  ["Orvalis", "Quit"],
  ["File", "Close Window"],
  ["Window", "Close Window"],
];

const named = ([title, label]) => `${title} > ${label}`;
const enabledItems = APP_MENU.flatMap(({ title, items }) =>
  items.filter((i) => i !== SEPARATOR && !i.disabled).map((i) => named([title, i.label])),
);
const disabledItems = APP_MENU.flatMap(({ title, items }) =>
  items.filter((i) => i.disabled).map((i) => [title, i.label]),
);

test("each enabled item has its effect: About, the Edit items on a field, full screen, zoom, minimize and hide", async () => {
  assert.deepEqual(
    [...STEPS, ...ENDINGS].map(named).sort(),
    [...enabledItems].sort(),
    "every enabled item is chosen once",
  );
  for (const [title, label, effect, prepare] of STEPS) {
    await prepare?.(shared);
    const again = () => shared.choose(title, label);
    await again();
    await effect(shared, again);
  }
});

test("a disabled item cannot be chosen", async () => {
  const before = {
    state: await windowState(shared.window),
    windows: await shared.client.windows(),
  };
  for (const [title, label] of disabledItems) {
    await assert.rejects(shared.choose(title, label), /offers no action/, named([title, label]));
  }
  assert.deepEqual(
    { state: await windowState(shared.window), windows: await shared.client.windows() },
    before,
  );
});

test("Quit and either Close Window end the app with status 0", async () => {
  for (const [title, label] of ENDINGS) {
    const own = await launchWithMenu();
    try {
      await own.choose(title, label);
      assert.equal(await own.app.exitStatus(), 0, named([title, label]));
      assert.equal(own.app.stdout(), "", named([title, label]));
    } finally {
      await own.close();
    }
  }
});
