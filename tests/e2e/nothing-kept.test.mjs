// A run of the shipped build of each toolkit leaves nothing behind but the
// exports the user asked for: after start, a visit of every screen, both
// exports, the emoji shortcuts in a field (and Return, which would pick an
// emoji if a chooser opened) and Ctrl+Q, a fresh HOME holds the two CSV
// files and nothing of the engine's or the toolkit's (no dconf database of
// recent emoji, no recently-used list, no shader or icon cache).
//
// The sandbox launcher writes instance files for the desktop's portals into
// the user's runtime folder (XDG_RUNTIME_DIR: a tmpfs the session clears at
// logout); the test gives the run a runtime folder of its own, as a desktop
// session does, and checks that nothing else lands there either.
//
// The release build has no automation, so a user's clicks are played with
// xdotool; where to click, and how the window looks once each screen is
// shown, is measured first on the automation build of the same toolkit,
// whose page and window are laid out and drawn the same. (The GTK 4 build
// puts no page in the accessibility tree, so the window's pixels tell the
// screens apart on both.)
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import {
  findWindow,
  freshHome,
  launchApp,
  pageDrawn,
  pressKeys,
  runtimeFolder,
  startRelease,
  waitFor,
  steadyPixels,
  windowPixels,
} from "./lib/app.mjs";
import { startAccessibilityBus } from "./lib/accessibility.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { EXPORTS } from "../lib/csv.mjs";
import { openScreen } from "../lib/page.mjs";
import { SCREENS } from "../lib/screens.mjs";
import { within } from "../lib/wait.mjs";
import { centreOf, clickInWindow, windowPoint, xdotool } from "../lib/x11.mjs";

// A field a user types into, on the Deposit Planner.
const FIELD = { screen: "deposits", css: 'main.screen input[aria-label="Deposit amount"]' };

// The order of the visit: the first screen shows at start, so it is
// clicked last, after the others.
const VISIT = [...SCREENS.keys()].slice(1).concat(0);
const indexOf = (id) => SCREENS.findIndex((s) => s.id === id);

// Where a user clicks on the automation build of `build`: each sidebar
// entry (with how the window looks once its screen is shown, the pointer
// still on the entry), each export button on its screen, and a field.
async function measureClicks(build) {
  const app = await launchApp({ binary: build.automation });
  try {
    const window = await findWindow(await app.pid());
    const place = async (css) => windowPoint(app.session, window, await centreOf(app.session, css));
    const nav = [];
    for (let i = 0; i < SCREENS.length; i++)
      nav.push(await place(`nav .nav-item:nth-of-type(${i + 1})`));
    const looks = [];
    for (const index of VISIT) {
      await openScreen(app, SCREENS[index].id);
      looks[index] = await steadyPixels(window, "the window to settle");
    }
    const exports = [];
    for (const { screen, button } of EXPORTS) {
      await openScreen(app, screen);
      exports.push({
        nav: nav[indexOf(screen)],
        button: await place(`main.screen .screen-title button[aria-label="${button}"]`),
      });
    }
    await openScreen(app, FIELD.screen);
    const field = { nav: nav[indexOf(FIELD.screen)], at: await place(FIELD.css) };
    return { nav, looks, exports, field };
  } finally {
    await app.close();
  }
}

const EMOJI_KEYS = ["ctrl+period", "Return", "ctrl+semicolon", "Return"];

// Every file and folder under `root`, as paths relative to it.
function tree(root) {
  return fs
    .readdirSync(root, { recursive: true })
    .map((entry) => entry.split(path.sep).join("/"))
    .sort();
}

// What the sandbox launcher leaves in the runtime folder: one instance
// record per sandboxed engine process, and the accessibility bus proxy.
const LAUNCHER_FILES = [
  /^\.flatpak$/,
  /^\.flatpak\/webkit-\d+-\d+$/,
  /^\.flatpak\/webkit-\d+-\d+\/bwrapinfo\.json$/,
  /^webkitgtk$/,
  /^webkitgtk\/at-spi-bus$/,
];

let bus;
before(async () => {
  bus = await startAccessibilityBus();
});
after(async () => bus?.stop());

for (const build of BUILDS) {
  describe(build.toolkit, () => {
    test("start, a visit of every screen, both exports, the emoji shortcuts in a field and Ctrl+Q leave only the two CSV files", async () => {
      const clicks = await measureClicks(build);
      const home = freshHome();
      const runtime = runtimeFolder();
      const env = { ...home.env, XDG_RUNTIME_DIR: runtime.dir };
      const { child, exited } = startRelease([], env, build.release);
      try {
        const window = await findWindow(child.pid);
        await waitFor("the page to be drawn", () => pageDrawn(window));
        for (const index of VISIT) {
          await clickInWindow(window, clicks.nav[index]);
          await waitFor(`"${SCREENS[index].title}" after its entry's click`, async () =>
            (await windowPixels(window)).equals(clicks.looks[index]),
          );
        }
        for (const [i, { nav, button }] of clicks.exports.entries()) {
          await clickInWindow(window, nav);
          await clickInWindow(window, button);
          const file = path.join(home.downloads, EXPORTS[i].fileName);
          await waitFor(
            `${EXPORTS[i].fileName}`,
            () => fs.existsSync(file) && fs.statSync(file).size === EXPORTS[i].size,
          );
        }
        // GTK's emoji shortcuts in a field of the page; Return picks the
        // first emoji of a chooser, were one open. Typed at a person's pace,
        // so that a chooser would be there for the Return.
        await clickInWindow(window, clicks.field.nav);
        await clickInWindow(window, clicks.field.at);
        await xdotool("windowfocus", "--sync", window);
        await xdotool("key", "--clearmodifiers", "--delay", "400", ...EMOJI_KEYS);
        await pressKeys(window, "ctrl+q");
        assert.equal((await within(exited, "the app to end after Ctrl+Q")).code, 0);
        assert.deepEqual(tree(home.home), [
          "Downloads",
          ...EXPORTS.map((e) => `Downloads/${e.fileName}`).sort(),
        ]);
        assert.deepEqual(
          tree(runtime.dir).filter(
            (entry) => !LAUNCHER_FILES.some((pattern) => pattern.test(entry)),
          ),
          [],
        );
      } finally {
        child.kill("SIGKILL");
        await within(exited, "the app to end after SIGKILL");
        home.remove();
        runtime.remove();
      }
    });
  });
}
