// The keys a user presses by habit in a browser do nothing in the app, on
// each build:
// no reload, no going back, no save, print or open dialog, no page source,
// no find bar, no inspector. Each is typed at the window system (xdotool)
// with the focus in the page, on a screen whose state the user changed;
// the page must then show the same screen, values and address, not have
// been reloaded (a value set in it survives), and the app must show one
// window of unchanged size. A Shift pressed after each key is the sign that
// the page has had the key: a window that took the focus would take the
// Shift too.
import assert from "node:assert/strict";
import { before, test } from "node:test";
import {
  launchWithWindow,
  pressKeys,
  visibleWindows,
  waitFor,
  windowInfo,
  windowPid,
} from "./lib/app.mjs";
import { forEachBuild } from "../lib/builds.mjs";
import { field, openScreen, shownScreen, valueOf } from "../lib/page.mjs";
import { Session } from "../lib/webdriver.mjs";

// xdotool's names, and what a browser would do.
const HABIT_KEYS = [
  ["F5", "reload"],
  ["ctrl+r", "reload"],
  ["alt+Left", "go back"],
  ["BackSpace", "go back"],
  ["ctrl+s", "save the page"],
  ["ctrl+p", "print"],
  ["ctrl+o", "open a file"],
  ["ctrl+u", "show the page source"],
  ["ctrl+f", "find in the page"],
  ["F12", "open the inspector"],
];

forEachBuild(
  (build) => launchWithWindow({ binary: build.automation }),
  (build, app) => {
    let window;
    let pid;
    before(async () => {
      window = app.window;
      pid = await windowPid(window);
    });

    // A screen other than the first, with a value the user typed, a value set
    // in the page (gone if the page is loaded again), a same-document history
    // entry (so that going back would show) and a record of the keys the page
    // gets. Again after a key that loaded the page anew.
    async function prepare() {
      await openScreen(app, "deposits");
      const amount = await waitFor("the deposits screen", () =>
        field(app.session, "Deposit amount").catch(() => false),
      );
      await app.session.execute("arguments[0].focus()", [Session.ref(amount)]);
      await pressKeys(window, "ctrl+a", "4", "2");
      await waitFor("the typed amount", async () => (await valueOf(app.session, amount)) === "42");
      await app.session.execute(
        `window.__habitMark = "still here";
         history.pushState(null, "", "#habit-keys-" + crypto.randomUUID());
         window.__habitKeys = [];
         document.addEventListener("keydown", (e) => window.__habitKeys.push(e.key), true);`,
      );
      return amount;
    }

    // What the user sees of the app, as one comparable value.
    async function state() {
      const page = await app.session.execute(
        `return {
           mark: window.__habitMark ?? "gone",
           address: location.href,
           history: history.length,
           view: [innerWidth, innerHeight],
           values: [...document.querySelectorAll("main.screen input, main.screen select")]
             .map((e) => (e.type === "checkbox" ? e.checked : e.value)),
         };`,
      );
      const { width, height, title } = await windowInfo(window);
      return {
        ...page,
        screen: await shownScreen(app.session),
        window: { width, height, title },
        windows: (await visibleWindows(pid)).length,
      };
    }

    // Types `keys` into the window, then Shift, and waits for the page to see
    // the Shift; answers what kept it from the page, if anything did.
    async function typeAndSettle(...keys) {
      const seen = await app.session.execute("return window.__habitKeys.length");
      await pressKeys(window, ...keys, "shift");
      return waitFor(
        "the Shift",
        async () => {
          const keysSeen = await app.session.execute(
            "return window.__habitKeys?.slice(arguments[0]) ?? null",
            [seen],
          );
          if (keysSeen === null) return "the page was loaded again";
          return keysSeen.includes("Shift") && "";
        },
        10_000,
      ).catch(() => "the Shift typed after it did not reach the page");
    }

    const changes = (before, now) =>
      Object.keys(before).filter((key) => JSON.stringify(now[key]) !== JSON.stringify(before[key]));

    test(`${build.toolkit}: with the focus in the page, the keys of browser habit change nothing and open nothing`, async () => {
      await prepare();
      const changed = {};
      for (const [keys, habit] of HABIT_KEYS) {
        if ((await app.session.execute("return window.__habitMark ?? null")) === null)
          await prepare();
        await app.session.execute("document.activeElement?.blur()");
        const before = await state();
        const missed = await typeAndSettle(keys);
        changed[`${keys} (${habit})`] = [
          ...(missed ? [missed] : []),
          ...changes(before, await state()),
        ];
      }
      assert.deepEqual(
        changed,
        Object.fromEntries(HABIT_KEYS.map(([keys, habit]) => [`${keys} (${habit})`, []])),
      );
    });

    test(`${build.toolkit}: in a field, Backspace deletes one character and goes nowhere`, async () => {
      const amount = await prepare();
      await app.session.execute("arguments[0].focus()", [Session.ref(amount)]);
      const before = await state();
      assert.equal(await typeAndSettle("End", "BackSpace"), "");
      assert.equal(await valueOf(app.session, amount), "4");
      assert.deepEqual(
        changes(before, await state()).filter((key) => !["values", "screen"].includes(key)),
        [],
      );
    });
  },
);
