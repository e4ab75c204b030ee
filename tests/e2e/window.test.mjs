// The window `main` as the user gets it, on each build: its colour until
// the page paints, title, size, minimum size, no web inspector.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { launchWithWindow, minimumSize, waitFor } from "./lib/app.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { startMapWatch } from "../lib/map-watch.mjs";

// The page's background, which the window is configured to show while the
// page is not yet drawn.
const PAGE_BACKGROUND = "#f6f4ee";

// The page's first contentful paint, in wall-clock milliseconds.
const FIRST_PAINT = `const paint = performance.getEntriesByType("paint")
  .find((entry) => entry.name === "first-contentful-paint");
return paint ? performance.timeOrigin + paint.startTime : false;`;

for (const build of BUILDS) {
  describe(build.toolkit, () => {
    let app;
    let watch;
    let launchedAt;
    before(async () => {
      // Watching the screen from before the start, for the window's map.
      watch = await startMapWatch();
      launchedAt = Date.now();
      app = await launchWithWindow({ binary: build.automation });
    });
    after(async () => {
      watch?.stop();
      await app?.close();
    });

    test(`${build.toolkit}: shows the page's background colour and no other from its map until the page's first paint`, async () => {
      const firstPaint = await waitFor("the first paint", () => app.session.execute(FIRST_PAINT));
      const map = watch.firstMap(new Set([await app.pid()]), launchedAt);
      assert.ok(map, "the X server mapped no window of the app");
      const seen = watch.coloursUntil(map, firstPaint);
      assert.deepEqual(
        seen.filter((colour) => colour !== PAGE_BACKGROUND),
        [],
        `the window's centre before the first paint: ${seen.join(" ")}`,
      );
    });

    const innerSize = () => app.session.execute("return [window.innerWidth, window.innerHeight]");

    test(`${build.toolkit}: opens with the title Orvalis and a 1280x860 page`, async () => {
      assert.equal(await app.session.title(), "Orvalis");
      assert.deepEqual(await innerSize(), [1280, 860]);
    });

    test(`${build.toolkit}: asks the window system for a minimum that keeps the page at 1024x720`, async () => {
      const menuBar = (await app.session.windowRect()).height - 860;
      assert.deepEqual(await minimumSize(app.window), { width: 1024, height: 720 + menuBar });
    });

    test(`${build.toolkit}: cannot be shrunk below a 1024x720 page`, async () => {
      const { width, height } = await app.session.windowRect();
      await app.session.setWindowRect({ width: 640, height: 480 });
      const shrunk = await waitFor("the resize", async () => {
        const size = await innerSize();
        return size[0] !== 1280 && size;
      });
      assert.deepEqual(shrunk, [1024, 720]);
      await app.session.setWindowRect({ width, height });
      await waitFor("the size to come back", async () => (await innerSize())[0] === 1280);
    });

    test(`${build.toolkit}: the page cannot reach a web inspector`, async () => {
      assert.equal(
        await app.session.execute("return typeof window.InspectorFrontendHost"),
        "undefined",
      );
    });
  });
}
