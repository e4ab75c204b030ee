// Scale 2 on X11 (GDK_SCALE=2): the page keeps its 1280x860 layout in twice
// the pixels, with text drawn at that resolution rather than scaled up.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { launchApp, ROOT } from "./lib/app.mjs";
import { DESKTOP_LAYOUT, desktopPart, layout, screensWiderThanWindow } from "../lib/layout.mjs";
import { assertTextDrawnAtScale2 } from "../lib/sharpness.mjs";

const SHOTS = path.join(ROOT, "build/screenshots");

let normal;
let doubled;
before(async () => {
  normal = await launchApp();
  doubled = await launchApp({ env: { GDK_SCALE: "2" } });
});
after(async () => {
  await normal?.close();
  await doubled?.close();
});

test("GDK_SCALE=2: devicePixelRatio 2 in a 1280x860 viewport; the layout checks hold on every screen", async () => {
  const shown = await layout(doubled.session);
  assert.equal(shown.devicePixelRatio, 2);
  assert.deepEqual(desktopPart(shown), DESKTOP_LAYOUT);
  assert.deepEqual(await screensWiderThanWindow(doubled.session), []);
});

test("GDK_SCALE=2: the screenshot has twice the pixels and text drawn at that resolution, not scaled up", async (t) => {
  await assertTextDrawnAtScale2(t, {
    one: normal.session,
    two: doubled.session,
    heading: "main.screen h1",
    keep: (png) => {
      fs.mkdirSync(SHOTS, { recursive: true });
      fs.writeFileSync(path.join(SHOTS, "x11-scale-2.png"), png);
    },
  });
});
