// Scale 2 on X11 (GDK_SCALE=2), on each build: the page keeps its 1280x860
// layout in twice the pixels, with text drawn at that resolution rather
// than scaled up. The apps run on a screen of a scale-2 desktop, twice the
// usual pixels, which holds the window at twice its size.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { launchApp, ROOT } from "./lib/app.mjs";
import { useScreen } from "./lib/screen.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { DESKTOP_LAYOUT, desktopPart, layout, screensWiderThanWindow } from "../lib/layout.mjs";
import { assertTextDrawnAtScale2 } from "../lib/sharpness.mjs";
import { clickElement } from "../lib/x11.mjs";

const SHOTS = path.join(ROOT, "build/screenshots");

let screen;
before(async () => (screen = await useScreen(3840, 2400)));
after(async () => screen?.stop());

for (const build of BUILDS) {
  describe(build.toolkit, () => {
    let normal;
    let doubled;
    before(async () => {
      normal = await launchApp({ binary: build.automation });
      doubled = await launchApp({ binary: build.automation, env: { GDK_SCALE: "2" } });
    });
    after(async () => {
      await normal?.close();
      await doubled?.close();
    });

    test(`${build.toolkit}: GDK_SCALE=2: devicePixelRatio 2 in a 1280x860 viewport; the layout checks hold on every screen`, async () => {
      const shown = await layout(doubled.session);
      assert.equal(shown.devicePixelRatio, 2);
      assert.deepEqual(desktopPart(shown), DESKTOP_LAYOUT);
      assert.deepEqual(
        await screensWiderThanWindow(doubled.session, (css) => clickElement(doubled, css)),
        [],
      );
    });

    test(`${build.toolkit}: GDK_SCALE=2: the screenshot has twice the pixels and text drawn at that resolution, not scaled up`, async (t) => {
      await assertTextDrawnAtScale2(t, {
        one: normal.session,
        two: doubled.session,
        heading: "main.screen h1",
        keep: (png) => {
          fs.mkdirSync(SHOTS, { recursive: true });
          fs.writeFileSync(path.join(SHOTS, `x11-scale-2-${build.name}.png`), png);
        },
      });
    });
  });
}
