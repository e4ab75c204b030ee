// The real app under a Wayland compositor (weston, headless, no X display),
// each build alike: the release build's window with its title and the
// desktop entry's app_id, its page drawn as the compositor shows it and no
// GTK complaint of our own; the automation build driven through WebDriver
// for the page at output scale 2, the exports and closing the window; and
// no display at all.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import readline from "node:readline";
import { after, before, describe, test } from "node:test";
import { BUILDS } from "../lib/builds.mjs";
import { freshHome, launchApp, ROOT, startRelease } from "../lib/launch.mjs";
import { waitFor, within } from "../lib/wait.mjs";
import { EXPORTS } from "../lib/csv.mjs";
import {
  clickThroughDriver,
  DESKTOP_LAYOUT,
  desktopPart,
  layout,
  paintedScreenshot,
  screensWiderThanWindow,
} from "../lib/layout.mjs";
import { sidebarEntries, sidebarEntryCss } from "../lib/page.mjs";
import { screenById } from "../lib/screens.mjs";
import { assertTextDrawnAtScale2 } from "../lib/sharpness.mjs";
import { colourShares, pngSize } from "../lib/pixels.mjs";
import { OUTPUT, startWeston } from "./lib/weston.mjs";

const SHOTS = path.join(ROOT, "build/screenshots");
// A desktop entry's id is its file name.
const ENTRY_ID = path.basename(
  fs.readdirSync(path.join(ROOT, "shell/packaging")).find((name) => name.endsWith(".desktop")),
  ".desktop",
);
// The page's background and the sidebar's, from the stylesheet.
const PAGE = "#f6f4ee";
const SIDEBAR = "#182026";

// What this bare session lacks, not the app: a keyboard (weston's headless
// backend has no seat, and GTK's own start, its menu bar and WebKit's view
// ask for the key map) and a desktop portal with settings (the portal's GTK
// backend finds no display from the session bus). Any other warning or
// critical is a fault.
const ENVIRONMENT = [
  /Gdk-CRITICAL \*\*: .*gdk_seat_get_keyboard: assertion 'GDK_IS_SEAT \(seat\)' failed$/,
  // The web process: named so on 4.1; on 6.0 unnamed, pid 2 of its sandbox.
  /^\((WebKitWebProcess|process):\d+\): Gdk-WARNING \*\*: .*(Failed to read portal settings|Settings portal not found)/,
];
const complaint = (line) =>
  /\b(CRITICAL|WARNING) \*\*/.test(line) && !ENVIRONMENT.some((known) => known.test(line));

function saveShot(name, png) {
  fs.mkdirSync(SHOTS, { recursive: true });
  fs.writeFileSync(path.join(SHOTS, name), png);
}

// The compositor's picture once the page is on it: the page's background and
// the sidebar each cover a good part of the output.
async function drawnOutput(weston) {
  return waitFor("the page on the compositor's output", async () => {
    const png = await weston.screenshot();
    const shares = colourShares(png, [PAGE, SIDEBAR]);
    return shares[PAGE] > 0.1 && shares[SIDEBAR] > 0.05 && png;
  });
}

let weston;
before(async () => {
  weston = await startWeston();
});
after(async () => weston?.stop());

for (const build of BUILDS) {
  test(`${build.toolkit}: release build: a window titled "Orvalis" with the desktop entry's app_id, its page drawn, no complaint of ours`, async () => {
    const home = freshHome();
    const { child, exited } = startRelease(
      [],
      weston.env({ ...home.env, WAYLAND_DEBUG: "client" }),
      build.release,
    );
    // The client's requests, one a line: xdg_toplevel@N.set_app_id("…").
    const toplevel = {};
    const complaints = [];
    readline.createInterface({ input: child.stderr }).on("line", (line) => {
      const request = /xdg_toplevel@\d+\.set_(app_id|title)\("(.*)"\)/.exec(line);
      if (request) toplevel[request[1]] = request[2];
      if (complaint(line)) complaints.push(line);
    });
    try {
      await waitFor("the window's app_id and title", () => toplevel.app_id && toplevel.title);
      assert.deepEqual(toplevel, { app_id: ENTRY_ID, title: "Orvalis" });
      const png = await drawnOutput(weston);
      assert.deepEqual(pngSize(png), [OUTPUT.width, OUTPUT.height]);
      saveShot(`wayland-${build.name}.png`, png);
    } finally {
      child.kill("SIGTERM");
      await within(exited, "the app to end after SIGTERM");
      home.remove();
    }
    assert.deepEqual(complaints, []);
  });

  describe(`${build.toolkit}: automation build`, () => {
    let app;
    let doubled;
    let westonAt2;
    before(async () => {
      app = await launchApp({ binary: build.automation, env: weston.vars });
      westonAt2 = await startWeston({ scale: 2 });
      doubled = await launchApp({ binary: build.automation, env: westonAt2.vars });
    });
    after(async () => {
      await app?.close();
      await doubled?.close();
      await westonAt2?.stop();
    });

    test("the page in a 1280x860 viewport at devicePixelRatio 1; the layout checks hold", async () => {
      const shown = await layout(app.session);
      assert.equal(shown.devicePixelRatio, 1);
      assert.deepEqual(desktopPart(shown), DESKTOP_LAYOUT);
    });

    test("output scale 2: devicePixelRatio 2 in the same 1280x860 viewport; the layout checks hold", async () => {
      const shown = await layout(doubled.session);
      assert.equal(shown.devicePixelRatio, 2);
      assert.deepEqual(desktopPart(shown), DESKTOP_LAYOUT);
    });

    // Weston's headless backend has no seat, so no input reaches the window
    // from outside; the driver clicks for the 4.1 build, and for the 6.0
    // one, whose driver takes no clicks, the page itself dispatches the
    // click on the element (the X11 tests click the GTK 4 build through the
    // window system: tests/e2e/builds.test.mjs, scale.test.mjs).
    const clickInPage = (session) => async (css) => {
      const found = await session.execute(
        "const element = document.querySelector(arguments[0]); element?.click(); return Boolean(element);",
        [css],
      );
      if (!found) throw new Error(`no element ${css}`);
    };
    const clickIn = build.clicksThroughDriver ? clickThroughDriver : clickInPage;
    const by = build.clicksThroughDriver ? "" : " (clicks dispatched in the page)";

    test(`output scale 2: no screen, visited from the sidebar, is wider than the window${by}`, async () => {
      assert.deepEqual(await screensWiderThanWindow(doubled.session, clickIn(doubled.session)), []);
    });

    test("output scale 2: the compositor shows twice the pixels, text drawn at that resolution, not scaled up", async (t) => {
      const png = await drawnOutput(westonAt2);
      assert.deepEqual(pngSize(png), [OUTPUT.width * 2, OUTPUT.height * 2]);
      saveShot(`wayland-scale-2-${build.name}.png`, png);
      // Both windows show the first screen, the dashboard, as each started.
      const heading = "main.screen h1";
      for (const { session } of [app, doubled]) {
        const title = await session.execute(
          "return document.querySelector(arguments[0]).textContent",
          [heading],
        );
        assert.equal(title.trim(), screenById("dashboard").title);
      }
      await assertTextDrawnAtScale2(t, {
        one: app.session,
        two: doubled.session,
        heading,
        screenshot: paintedScreenshot,
      });
    });

    test(`both exports, clicked, land in the Download folder${by}`, async () => {
      const click = clickIn(app.session);
      await sidebarEntries(app.session); // the order sidebarEntryCss counts on
      for (const { screen, button, fileName, bytes } of EXPORTS) {
        await click(sidebarEntryCss(screen));
        await click(`main.screen .screen-title button[aria-label="${button}"]`);
        const file = path.join(app.downloads, fileName);
        await waitFor(
          `${fileName} saved`,
          () => fs.existsSync(file) && fs.readFileSync(file).equals(bytes),
        );
      }
      assert.deepEqual(fs.readdirSync(app.downloads).sort(), EXPORTS.map((e) => e.fileName).sort());
    });

    test("closing the window ends the app with status 0", async () => {
      await app.session.closeWindow();
      assert.equal(await app.exitStatus(), 0);
    });
  });

  test(`${build.toolkit}: with no compositor to reach and no X display the app reports the failure and ends with status 101`, async () => {
    const home = freshHome();
    const runtimeDir = fs.mkdtempSync(path.join(home.home, "runtime-"));
    fs.chmodSync(runtimeDir, 0o700);
    const env = { ...home.env, XDG_RUNTIME_DIR: runtimeDir, WAYLAND_DISPLAY: "wayland-0" };
    delete env.DISPLAY;
    try {
      const { code, stdout, stderr } = await within(
        startRelease([], env, build.release).exited,
        "the app without a display to end",
      );
      assert.deepEqual({ code, stdout }, { code: 101, stdout: "" });
      assert.match(stderr, /failed to run Orvalis/);
    } finally {
      home.remove();
    }
  });
}
