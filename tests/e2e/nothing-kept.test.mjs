// A run of the shipped build leaves nothing behind but the exports the user
// asked for: after start, a visit of every screen, both exports, the emoji
// shortcuts in a field (and Return, which would pick an emoji if a chooser
// opened) and Ctrl+Q, a fresh HOME holds the two CSV files and nothing of
// the engine's or the toolkit's (no dconf database of recent emoji).
//
// The sandbox launcher writes instance files for the desktop's portals into
// the user's runtime folder (XDG_RUNTIME_DIR: a tmpfs the session clears at
// logout); the test gives the run a runtime folder of its own, as a desktop
// session does, and checks that nothing else lands there either.
//
// The release build has no automation, so a user's clicks are played with
// xdotool; where to click is measured once on the automation build, whose
// page and window are laid out the same.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import {
  appWindow,
  findWindow,
  freshHome,
  launchApp,
  pageDrawn,
  pressKeys,
  startRelease,
  waitFor,
} from "./lib/app.mjs";
import { accessibilityClient, shownTitle, startAccessibilityBus } from "./lib/accessibility.mjs";
import { EXPORTS } from "../lib/csv.mjs";
import { sidebarEntries } from "../lib/page.mjs";
import { SCREENS, screenById } from "../lib/screens.mjs";
import { within } from "../lib/wait.mjs";
import { centreOf, clickInWindow, windowPoint, xdotool } from "../lib/x11.mjs";

// A field a user types into, on the Deposit Planner.
const FIELD = { screen: "deposits", css: 'main.screen input[aria-label="Deposit amount"]' };

// Where a user clicks: each sidebar entry, each export button on its screen,
// and a field.
async function measureClicks() {
  const app = await launchApp();
  try {
    const window = await appWindow();
    const place = async (css) => windowPoint(app.session, window, await centreOf(app.session, css));
    const entries = await sidebarEntries(app.session);
    const nav = [];
    for (let i = 0; i < SCREENS.length; i++)
      nav.push(await place(`nav .nav-item:nth-of-type(${i + 1})`));
    const exports = [];
    for (const { screen, button } of EXPORTS) {
      await app.session.click(entries.get(screenById(screen).label));
      exports.push({
        nav: nav[SCREENS.findIndex((s) => s.id === screen)],
        button: await place(`main.screen .screen-title button[aria-label="${button}"]`),
      });
    }
    await app.session.click(entries.get(screenById(FIELD.screen).label));
    const field = {
      nav: nav[SCREENS.findIndex((s) => s.id === FIELD.screen)],
      at: await place(FIELD.css),
    };
    return { nav, exports, field };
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

test("start, a visit of every screen, both exports, the emoji shortcuts in a field and Ctrl+Q leave only the two CSV files", async () => {
  const clicks = await measureClicks();
  const bus = await startAccessibilityBus();
  let client;
  const home = freshHome();
  const runtime = path.join(home.home, "..", `${path.basename(home.home)}-runtime`);
  fs.mkdirSync(runtime, { mode: 0o700 });
  const { child, exited } = startRelease([], { ...home.env, XDG_RUNTIME_DIR: runtime });
  try {
    const window = await findWindow(child.pid);
    await waitFor("the page to be drawn", () => pageDrawn(window));
    client = accessibilityClient(child.pid);
    // The first screen shows at start: it is clicked last, after the others.
    for (const index of [...SCREENS.keys()].slice(1).concat(0)) {
      await clickInWindow(window, clicks.nav[index]);
      const { title } = SCREENS[index];
      await waitFor(
        `"${title}" after its entry's click`,
        async () => (await shownTitle(client)) === title,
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
    // GTK's emoji shortcuts in a field of the page; Return picks the first
    // emoji of a chooser, were one open. Typed at a person's pace, so that a
    // chooser would be there for the Return.
    await clickInWindow(window, clicks.field.nav);
    await clickInWindow(window, clicks.field.at);
    await xdotool("key", "--window", window, "--delay", "400", ...EMOJI_KEYS);
    await pressKeys(window, "ctrl+q");
    assert.equal((await within(exited, "the app to end after Ctrl+Q")).code, 0);
    assert.deepEqual(tree(home.home), [
      "Downloads",
      ...EXPORTS.map((e) => `Downloads/${e.fileName}`).sort(),
    ]);
    assert.deepEqual(
      tree(runtime).filter((entry) => !LAUNCHER_FILES.some((pattern) => pattern.test(entry))),
      [],
    );
  } finally {
    await client?.close();
    child.kill("SIGKILL");
    await within(exited, "the app to end after SIGKILL");
    home.remove();
    fs.rmSync(runtime, { recursive: true, force: true });
    await bus.stop();
  }
});
