// The window `main` as the user gets it, on each build: title, size,
// minimum size, no web inspector.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { launchWithWindow, minimumSize, waitFor } from "./lib/app.mjs";
import { BUILDS } from "../lib/builds.mjs";

for (const build of BUILDS) {
  describe(build.toolkit, () => {
    let app;
    before(async () => (app = await launchWithWindow({ binary: build.automation })));
    after(async () => app?.close());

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
