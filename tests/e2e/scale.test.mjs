// Scale 2 on X11 (GDK_SCALE=2): the page keeps its 1280x860 layout in twice
// the pixels, with text drawn at that resolution rather than scaled up.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { launchApp, ROOT } from "./lib/app.mjs";
import {
  DESKTOP_LAYOUT,
  desktopPart,
  elementRect,
  layout,
  screensWiderThanWindow,
} from "../lib/layout.mjs";
import { pngSize } from "../lib/pixels.mjs";
import { rimShare } from "../lib/sharpness.mjs";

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
  const heading = "main.screen h1";
  const [x, y, width, height] = (await elementRect(normal.session, heading)).map(Math.round);
  assert.deepEqual(
    await elementRect(doubled.session, heading),
    await elementRect(normal.session, heading),
  );
  const one = await normal.session.screenshot();
  const two = await doubled.session.screenshot();
  fs.mkdirSync(SHOTS, { recursive: true });
  fs.writeFileSync(path.join(SHOTS, "x11-scale-2.png"), two);
  assert.deepEqual(pngSize(two), [2560, 1720]);
  const crop = [x * 2, y * 2, width * 2, height * 2];
  const sharp = rimShare(two, crop);
  const upscaled = rimShare(one, crop, 2);
  t.diagnostic(
    `rim share of the heading: ${sharp.toFixed(3)} at scale 2, ${upscaled.toFixed(3)} at scale 1 scaled up`,
  );
  assert.ok(
    sharp < 0.75 * upscaled,
    `rim share at scale 2 ${sharp.toFixed(3)}, scale 1 upscaled ${upscaled.toFixed(3)}`,
  );
});
