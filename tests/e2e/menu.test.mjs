// The application menu as a user meets it on each build, read and chosen
// over AT-SPI: its submenus, items, separators, shortcuts and disabled items
// are those of the table in tests/lib/menu.mjs, and each item does what it
// says, seen on the window (under a window manager, which minimizing,
// maximizing and full screen need), on a field of the page, or in the app's
// exit status. GTK 4 puts a submenu's items in the tree only while it is
// open, so a submenu is opened with a click on its title when its items are
// not there.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { accessibilityClient, shortcutText } from "./lib/accessibility.mjs";
import { launchWithWindow, pressKeys, waitFor } from "./lib/app.mjs";
import { press } from "./lib/keyboard.mjs";
import { startWindowManager } from "./lib/window-manager.mjs";
import { forEachBuild } from "../lib/builds.mjs";
import { ABOUT, APP_MENU, SEPARATOR } from "../lib/menu.mjs";
import { centreOf, clickInWindow, clickPagePoint, windowState, xdotool } from "../lib/x11.mjs";

// What a toolkit does not tell over AT-SPI, by build, each in one line: the
// checks it keeps from passing run as to-do tests.
const UNTOLD = {
  "GTK 4": {
    shortcuts:
      "GTK 4.8 gives a menu item's AT-SPI action the key binding <Space>, not its accelerator",
    disabled: "GTK 4.8 offers its click action on an insensitive menu item too",
  },
};

const itemsOf = async (client, title) =>
  (await client.menu()).find((submenu) => submenu.title === title)?.items ?? [];

const expanded = async (client, title) =>
  (await client.titles()).find((t) => t.title === title).expanded;

// Opens the submenu `title` with a click on its title, the window raised
// first (another app's window may lie over it).
async function openSubmenu({ client, window }, title) {
  const { x, y, width, height } = (await client.titles()).find((t) => t.title === title);
  await xdotool("windowactivate", "--sync", window);
  await clickInWindow(window, [Math.round(x + width / 2), Math.round(y + height / 2)]);
  await waitFor(`the submenu ${title} open`, () => expanded(client, title));
}

// Closes the submenu `title` if it is open: a GTK 4 submenu left open kept
// the next app's title from opening its own on a click.
async function closeSubmenu({ client, window }, title) {
  if (!(await expanded(client, title))) return;
  await pressKeys(window, "Escape");
  await waitFor(`the submenu ${title} closed`, async () => !(await expanded(client, title)));
}

// The whole menu bar; where the toolkit has no submenu's items in the tree
// while all are closed, each submenu is read while it is open.
async function readMenu(shared) {
  const closed = await shared.client.menu();
  if (closed.some(({ items }) => items.length > 0)) return closed;
  const menu = [];
  for (const { title } of closed) {
    await openSubmenu(shared, title);
    menu.push({ title, items: await itemsOf(shared.client, title) });
    await closeSubmenu(shared, title);
  }
  return menu;
}

// The automation build of `build` with its accessibility bridge on (the
// test display may have switched it off), its window and an AT-SPI client
// for it.
async function launchWithMenu(build) {
  const app = await launchWithWindow({ binary: build.automation, env: { NO_AT_BRIDGE: "0" } });
  const { window } = app;
  let client;
  try {
    client = accessibilityClient(await app.pid());
    await waitFor("the menu bar over AT-SPI", () => client.menu().catch(() => false));
    return {
      app,
      toolkit: build.toolkit,
      session: app.session,
      window,
      client,
      // Chooses an item, first opening its submenu if the item is not in the tree.
      async choose(title, label) {
        if (!(await itemsOf(client, title)).some((item) => item.name === label))
          await openSubmenu({ client, window }, title);
        return client.activate(title, label);
      },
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

// A table with its shortcuts apart: the rest, and each item's shortcut.
const withoutShortcuts = (table) =>
  table.map(({ title, items }) => ({
    title,
    items: items.map((item) => {
      if (item === SEPARATOR) return item;
      const rest = { ...item };
      delete rest.shortcut;
      return rest;
    }),
  }));
const shortcutsOf = (table) =>
  table.flatMap(({ title, items }) =>
    items.filter((i) => i !== SEPARATOR).map((i) => `${title} > ${i.label}: ${i.shortcut ?? ""}`),
  );

// --- what each item does ------------------------------------------------------

const fieldValue = (session) =>
  session.execute("return document.getElementById('menu-probe').value");
const fieldSelection = (session) =>
  session.execute(
    "const f = document.getElementById('menu-probe'); return [f.selectionStart, f.selectionEnd]",
  );

// A fresh, empty field at the top of the page, clicked as a user would and
// so focused.
async function focusedField({ session, window }) {
  await session.execute(
    `document.getElementById("menu-probe")?.remove();
     const input = document.createElement("input");
     input.id = "menu-probe";
     document.body.prepend(input);`,
  );
  await clickPagePoint(session, window, await centreOf(session, "#menu-probe"));
  await waitFor("the field focused", () =>
    session.execute("return document.activeElement?.id === 'menu-probe'"),
  );
}

// A fresh field at the top of the page holding `text` as typed, focused.
async function typedField(shared, text) {
  const { session, window } = shared;
  await focusedField(shared);
  await pressKeys(window, ...text);
  await waitFor(`"${text}" typed`, async () => (await fieldValue(session)) === text);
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

const ABOUT_TITLE = `About ${ABOUT.name}`;
// The role each toolkit gives the About window (GTK 4.8 gives a dialog the
// role of a frame).
const DIALOG_ROLE = { "GTK 3": "dialog", "GTK 4": "frame" };

// The items chosen on one app, in this order (the Edit items work on one
// field in turn), each with what must be done first and the effect it must
// have; `again` chooses the same item again.
const STEPS = [
  [
    "Orvalis",
    "About",
    async ({ client, toolkit }) => {
      // A window being built may vanish from under a walk of the tree: such
      // a walk is asked again.
      const about = await waitFor("the About window", async () =>
        (await client.windows().catch(() => [])).find((w) => w.name === ABOUT_TITLE),
      );
      assert.deepEqual(
        { role: about.role, labels: about.labels },
        { role: DIALOG_ROLE[toolkit], labels: [ABOUT.name, ABOUT.version] },
      );
      await client.press("Close");
      await waitFor("the About window to close", async () =>
        (await client.windows().catch(() => [{ name: ABOUT_TITLE }])).every(
          (w) => w.name !== ABOUT_TITLE,
        ),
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
    (shared) => typedField(shared, "alpha"),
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
    async ({ window, client, toolkit }, again) => {
      await stateHas(window, "FULLSCREEN", true);
      // The GTK 4 build's full-screen window has no menu bar (it leaves the
      // tree some time after the window manager has the state): there the
      // item's shortcut leaves full screen.
      if (toolkit === "GTK 3") await again();
      else await pressKeys(window, "F11");
      await stateHas(window, "FULLSCREEN", false);
      // The menu bar is back in the tree before the next item is chosen.
      await waitFor("the menu bar over AT-SPI", () => client.menu().then(Boolean, () => false));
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

// The ways a user opens a submenu and leaves it again, after which the
// keyboard belongs to the page once more. F10 opens the first submenu.
const MENU_TRIPS = [
  {
    name: "F10, then Escape",
    async trip(shared) {
      const first = APP_MENU[0].title;
      await pressKeys(shared.window, "F10");
      await waitFor("the first submenu open", () => expanded(shared.client, first));
      await closeSubmenu(shared, first);
    },
  },
  {
    // The keyboard moves on within the menu bar: the next submenu opens.
    name: "F10, Right to the next submenu, then Escape",
    async trip(shared) {
      const [first, next] = APP_MENU.map(({ title }) => title);
      await pressKeys(shared.window, "F10");
      await waitFor("the first submenu open", () => expanded(shared.client, first));
      await pressKeys(shared.window, "Right");
      await waitFor(`the submenu ${next} open`, () => expanded(shared.client, next));
      await closeSubmenu(shared, next);
    },
  },
  {
    name: "a click on a title, then Escape",
    async trip(shared) {
      await openSubmenu(shared, "Window");
      await closeSubmenu(shared, "Window");
    },
  },
  {
    name: "an item chosen (Edit > Select All)",
    async trip(shared) {
      await shared.choose("Edit", "Select All");
      await waitFor(
        "the submenu Edit closed",
        async () => !(await expanded(shared.client, "Edit")),
      );
    },
  },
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

let wm;
before(async () => {
  wm = await startWindowManager();
});
after(async () => wm?.stop());

forEachBuild(
  (build) => launchWithMenu(build),
  (build, shared) => {
    const untold = UNTOLD[build.toolkit] ?? {};
    let table;
    const readTable = async () => (table ??= asTable(await readMenu(shared)));

    test(`${build.toolkit}: the menu bar holds the submenus, items, separators and disabled items of the table`, async () => {
      assert.deepEqual(withoutShortcuts(await readTable()), withoutShortcuts(APP_MENU));
    });

    test(
      `${build.toolkit}: each item tells the shortcut of the table`,
      { todo: untold.shortcuts ?? false },
      async () => {
        assert.deepEqual(shortcutsOf(await readTable()), shortcutsOf(APP_MENU));
      },
    );

    test(`${build.toolkit}: each enabled item has its effect: About, the Edit items on a field, full screen, zoom, minimize and hide`, async () => {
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

    test(
      `${build.toolkit}: a disabled item cannot be chosen`,
      { todo: untold.disabled ?? false },
      async () => {
        const before = {
          state: await windowState(shared.window),
          windows: await shared.client.windows(),
        };
        for (const [title, label] of disabledItems) {
          try {
            await assert.rejects(
              shared.choose(title, label),
              /offers no action/,
              named([title, label]),
            );
          } finally {
            await closeSubmenu(shared, title);
          }
        }
        assert.deepEqual(
          { state: await windowState(shared.window), windows: await shared.client.windows() },
          before,
        );
      },
    );

    test(`${build.toolkit}: after a submenu closes, keys typed go to the page's focused field`, async (t) => {
      for (const { name, trip } of MENU_TRIPS) {
        await t.test(name, async () => {
          await focusedField(shared);
          await trip(shared);
          // Each key must reach the page: one the menu bar keeps fails the wait.
          for (const key of ["a", "b", "c"]) await press(shared, key);
          assert.equal(await fieldValue(shared.session), "abc");
        });
      }
    });

    test(`${build.toolkit}: Quit and either Close Window end the app with status 0`, async () => {
      for (const [title, label] of ENDINGS) {
        const own = await launchWithMenu(build);
        try {
          await own.choose(title, label);
          assert.equal(await own.app.exitStatus(), 0, named([title, label]));
          assert.equal(own.app.stdout(), "", named([title, label]));
        } finally {
          await own.close();
        }
      }
    });
  },
);
