// The desktop's settings reach the app under Wayland while GSettings stays
// in memory, on every build. GTK 3 and GTK 4 on Wayland read the font, text
// size, theme and cursor from GSettings, which the app keeps in memory
// (nothing it stores reaches disk), where they are only the defaults; the
// app has GTK read them from the desktop's settings portal instead, when the
// session has one.
//
// Each run has a session bus of the test's own, from which nothing can be
// started, and on it, or not, a settings portal of the test's own
// (lib/settings-portal.py) answering a large font. Each release build shows
// it in its window: the title bar and the menu bar above the page, each a
// line of text, grow with the font. The page itself is 1280x860 whatever
// the font (the window's default size adds the bars to it), so the window's
// height above the page is the bars' height, read from the size the app
// gives the compositor (xdg_surface.set_window_geometry, WAYLAND_DEBUG).
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import readline from "node:readline";
import { after, before, test } from "node:test";
import { BUILDS } from "../lib/builds.mjs";
import { freshHome, launchApp, ROOT, startRelease } from "../lib/launch.mjs";
import { DESKTOP_LAYOUT } from "../lib/layout.mjs";
import { colourShares, decodePng, distance, rgbOf } from "../lib/pixels.mjs";
import { descendants } from "../lib/process-tree.mjs";
import { waitFor } from "../lib/wait.mjs";
import { startSessionBus, startSettingsPortal } from "./lib/session-bus.mjs";
import { startWeston } from "./lib/weston.mjs";

const SHOTS = path.join(ROOT, "build/screenshots");
const INTERFACE = "org.gnome.desktop.interface";
const [, PAGE_HEIGHT] = DESKTOP_LAYOUT.viewport;
// The sidebar's background, from the stylesheet.
const SIDEBAR = "#182026";

// Pixels of one line of text in a font of `points` at the screen's 96 dpi.
const linePixels = (points) => (points * 96) / 72;

// A large desktop font, named or reached through the text size (the
// accessibility setting "Large Text" scales every font): either way each
// bar holds a 40-point line, 53 pixels, where GTK's default font needs
// under 20.
const LARGE = 40;
const BARS_AT_LEAST = 2 * linePixels(LARGE);

function saveShot(name, png) {
  fs.mkdirSync(SHOTS, { recursive: true });
  fs.writeFileSync(path.join(SHOTS, name), png);
}

let weston;
before(async () => {
  weston = await startWeston();
});
after(async () => weston?.stop());

// The test's bus starts no accessibility bus; each toolkit is told not to
// look for one (GTK 3 by NO_AT_BRIDGE, GTK 4 by GTK_A11Y).
const NO_ACCESSIBILITY_BUS = { NO_AT_BRIDGE: "1", GTK_A11Y: "none" };

// Lines of the app's own process on standard error that warn or complain.
// Weston's headless backend has no seat, so GTK's start and its menu bar
// ask for a keyboard in vain: that much is this bare session, not the app.
const NO_KEYBOARD = /gdk_seat_get_keyboard: assertion 'GDK_IS_SEAT \(seat\)' failed$/;
const appComplaint = (line) =>
  /^\(io\.orvalis\.Orvalis:\d+\): .*\b(CRITICAL|WARNING) \*\*/.test(line) &&
  !NO_KEYBOARD.test(line);

// The page on the compositor's output, drawn with its styles: the dark
// sidebar covers a good part of it. (At a larger text size the engine
// zooms the page, which may then take its narrow layout, where the sidebar
// fills the window.)
const drawnOutput = () =>
  waitFor("the page, with its styles, on the compositor's output", async () => {
    const png = await weston.screenshot();
    return colourShares(png, [SIDEBAR])[SIDEBAR] > 0.05 && png;
  });

// The top row of the page on the output: the first row with a good stretch
// of the sidebar, which starts at the page's top.
async function pageTopOnOutput(png) {
  const image = await decodePng(png);
  const sidebar = rgbOf(SIDEBAR);
  for (let y = 0; y < image.height; y++) {
    let run = 0;
    for (let x = 0; x < image.width && run < 100; x++) {
      run = distance(image.at(x, y), sidebar) <= 2 ? run + 1 : 0;
    }
    if (run >= 100) return y;
  }
  throw new Error("no sidebar on the output");
}

// The toolkit's switch `name` as each of the app's engine processes was
// started with it (undefined: not set).
function switchInEngines(pid, name) {
  return descendants(pid).flatMap(({ pid: child, command }) => {
    try {
      const environ = fs.readFileSync(`/proc/${child}/environ`, "utf8").split("\0");
      const entry = environ.find((variable) => variable.startsWith(`${name}=`));
      return [{ command, value: entry?.slice(name.length + 1) }];
    } catch {
      return []; // ended meanwhile
    }
  });
}

// The build's release binary on `bus`, until its page is drawn; then
// `during` runs. Answers the window's height above the page (the bars), the
// app's own complaints, the switch as its engine processes were born with
// it, and what the run left in HOME and whether dconf turned up in the
// runtime folder.
async function runApp(build, bus, { userEnv = {}, during = async () => {} } = {}) {
  const home = freshHome();
  const env = weston.env({
    ...home.env,
    ...userEnv,
    ...bus.vars,
    WAYLAND_DEBUG: "client",
    ...NO_ACCESSIBILITY_BUS,
  });
  const { child, exited } = startRelease([], env, build.release);
  let toplevel;
  const heights = {};
  const complaints = [];
  readline.createInterface({ input: child.stderr }).on("line", (line) => {
    const made = /(xdg_surface@\d+)\.get_toplevel\(/.exec(line);
    if (made && !toplevel) toplevel = made[1];
    const geometry = /(xdg_surface@\d+)\.set_window_geometry\(-?\d+, -?\d+, \d+, (\d+)\)/.exec(
      line,
    );
    if (geometry) heights[geometry[1]] = Number(geometry[2]);
    if (appComplaint(line)) complaints.push(line);
  });
  const found = { complaints };
  try {
    found.png = await drawnOutput();
    found.bars = (await waitFor("the window's size", () => heights[toplevel])) - PAGE_HEIGHT;
    found.engines = switchInEngines(child.pid, build.portalSwitch);
    await during(found.png);
  } finally {
    child.kill("SIGTERM");
    await exited;
    found.home = fs.readdirSync(home.home);
    found.dconf = fs.existsSync(path.join(weston.runtimeDir, "dconf"));
    home.remove();
  }
  return found;
}

// What every run must show: nothing from the app's process on standard
// error, the engine's processes started with the toolkit's switch as the
// user's environment held it (`held`), nothing left in HOME and no dconf
// database in the runtime folder.
function assertQuietAndNothingKept(build, found, held = undefined) {
  assert.deepEqual(found.complaints, []);
  assert.ok(found.engines.length > 0, "the engine's processes were found");
  for (const { command, value } of found.engines) {
    assert.equal(value, held, `${command} was started with ${build.portalSwitch}=${value}`);
  }
  assert.deepEqual(found.home, []);
  assert.equal(found.dconf, false, "a dconf database in the runtime folder");
}

async function withPortal(settings, body) {
  const bus = await startSessionBus();
  const portal = settings && (await startSettingsPortal(bus, settings));
  try {
    return await body(bus, portal);
  } finally {
    await portal?.stop();
    await bus.stop();
  }
}

for (const build of BUILDS) {
  test(`${build.toolkit}: the desktop's large text, read from its settings portal, reaches the window`, async (t) => {
    const cases = [
      ["a 40-point font", { "font-name": "Sans 40", "text-scaling-factor": 1 }],
      [
        "Large Text: a 20-point font at twice the size",
        { "font-name": "Sans 20", "text-scaling-factor": 2 },
      ],
      // The user's own value is back once GTK has started: the engine's
      // processes are born with it.
      [
        `a 40-point font, with the user's own ${build.portalSwitch}=${build.userPortalValue}`,
        { "font-name": "Sans 40", "text-scaling-factor": 1 },
        { [build.portalSwitch]: build.userPortalValue },
      ],
    ];
    for (const [name, interfaceSettings, userEnv = {}] of cases) {
      await t.test(name, () =>
        withPortal({ [INTERFACE]: interfaceSettings }, async (bus) => {
          const found = await runApp(build, bus, { userEnv });
          const factor = interfaceSettings["text-scaling-factor"];
          saveShot(`wayland-large-text-${factor}-${build.name}.png`, found.png);
          t.diagnostic(`${name}: ${found.bars} pixels of title bar and menu bar`);
          assert.ok(
            found.bars >= BARS_AT_LEAST,
            `${found.bars} pixels above the page, not two lines of ${LARGE} points (${BARS_AT_LEAST})`,
          );
          assertQuietAndNothingKept(build, found, userEnv[build.portalSwitch]);
        }),
      );
    }
  });

  test(`${build.toolkit}: a change of the desktop's font during the run reaches the window`, (t) =>
    withPortal(
      { [INTERFACE]: { "font-name": "Sans 10", "text-scaling-factor": 1 } },
      async (bus, portal) => {
        let moved;
        const found = await runApp(build, bus, {
          during: async (png) => {
            const before = await pageTopOnOutput(png);
            portal.change(INTERFACE, "font-name", `Sans ${LARGE}`);
            // The window keeps its size; the menu bar grows into the page.
            const growth = linePixels(LARGE) - linePixels(10);
            moved = await waitFor(
              `the page to move down ${growth} pixels under the larger menu bar`,
              async () => {
                const shift = (await pageTopOnOutput(await weston.screenshot())) - before;
                return shift >= growth && shift;
              },
            );
          },
        });
        t.diagnostic(`the page moved down ${moved} pixels`);
        assertQuietAndNothingKept(build, found);
      },
    ));

  // The engine follows GTK's text resolution and zooms the page by the text
  // size, so Large Text reaches the page too. The automation build is driven
  // through WebDriver here, whose connection to the app would go through the
  // portal's proxy lookups were GLib in the app's process left reading
  // GTK_USE_PORTAL (GTK 3's switch).
  test(`${build.toolkit}: GNOME's Large Text (text size 1.25) reaches the page: the engine zooms it, a 1024 x 688 viewport in the window made for 1280 x 860`, () =>
    withPortal(
      { [INTERFACE]: { "font-name": "Cantarell 11", "text-scaling-factor": 1.25 } },
      async (bus) => {
        // WebKitWebDriver, a GLib program of the test's, would read its proxy
        // settings through dconf and leave a dconf database in the runtime
        // folder; the app keeps GSettings in memory whatever this says.
        const env = {
          ...weston.vars,
          ...bus.vars,
          ...NO_ACCESSIBILITY_BUS,
          GSETTINGS_BACKEND: "memory",
        };
        const app = await launchApp({ binary: build.automation, env });
        try {
          const viewport = await app.session.execute("return [innerWidth, innerHeight]");
          assert.deepEqual(
            viewport,
            DESKTOP_LAYOUT.viewport.map((size) => size / 1.25),
          );
        } finally {
          await app.close();
        }
      },
    ));

  test(`${build.toolkit}: with no settings portal, or one without the text size, the app shows GTK's defaults and its styled page, and says nothing`, async (t) => {
    const cases = [
      ["no portal on the bus", null],
      // A desktop whose portal answers its own settings only: a large font
      // there but no text size would leave GTK at 0 dpi.
      [
        "a portal with a large font but no text size",
        { [INTERFACE]: { "font-name": `Sans ${LARGE}` } },
      ],
      [
        "a portal with no org.gnome settings",
        { "org.kde.kdeglobals.General": { ColorScheme: "BreezeDark" } },
      ],
    ];
    for (const [name, settings] of cases) {
      await t.test(name, () =>
        withPortal(settings, async (bus) => {
          const found = await runApp(build, bus);
          t.diagnostic(`${name}: ${found.bars} pixels of title bar and menu bar`);
          assert.ok(found.bars < BARS_AT_LEAST, `${found.bars} pixels above the page`);
          assertQuietAndNothingKept(build, found);
        }),
      );
    }
  });
}
