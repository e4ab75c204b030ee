// Form controls as the stylesheet draws them, in the real app (WebKitGTK,
// each build) as in Chromium: a white field, the stylesheet's border and
// rounded corners, and an arrow on selects. Screenshots of both engines, and
// the two side by side, are kept under build/screenshots/, the app's with
// the build's name.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { promisify } from "node:util";
import { openApp, startHarness } from "../lib/chromium.mjs";
import { launchApp, ROOT } from "./lib/app.mjs";
import { paintedScreenshot } from "../lib/layout.mjs";
import { forEachBuild } from "../lib/builds.mjs";
import { openScreen } from "../lib/page.mjs";
import { decodePng, distance, hexOf, rgbOf } from "../lib/pixels.mjs";
import { screenById } from "../lib/screens.mjs";

const run = promisify(execFile);
const SHOTS = path.join(ROOT, "build/screenshots");

// The stylesheet's colours for a field, its border, the page behind a
// rounded corner, and the field's text (the select arrow).
const FIELD = rgbOf("#fff");
const BORDER = rgbOf("#cfcac0");
const PAGE = rgbOf("#f6f4ee");
const TEXT = rgbOf("#182026");
// Largest difference per channel between a pixel and its colour: flat fills
// are exact in both engines; the corner and the arrow are antialiased.
const FLAT = 6;
const EDGE = 40;

// The form controls of the current screen: tag, caption and rectangle.
function readControls() {
  return [...document.querySelectorAll("main.screen label")].map((label) => {
    const control = label.querySelector("input, select");
    const { x, y, width, height } = control.getBoundingClientRect();
    return {
      tag: control.tagName.toLowerCase(),
      caption: label.firstChild.textContent,
      x,
      y,
      width,
      height,
    };
  });
}

// The colours that tell how a control is drawn, read at its rectangle.
function samples(image, { tag, x, y, width, height }) {
  const middle = y + height / 2;
  const found = {
    field: image.at(x + 5, middle), // in the left padding, clear of text
    border: image.at(x, middle), // the left edge, clear of the corners
    corner: image.at(x + 1, y + 1), // outside the 8px radius
  };
  if (tag === "select") {
    // The arrow: a 10x5 triangle at 97% across the padding box, centred.
    const left = x + 1 + (width - 2 - 10) * 0.97;
    const top = y + 1 + (height - 2 - 5) / 2;
    found.arrow = image.at(left + 5, top + 1);
  }
  return found;
}

const EXPECTED = {
  field: [FIELD, FLAT],
  border: [BORDER, FLAT],
  corner: [PAGE, EDGE],
  arrow: [TEXT, EDGE],
};

let harness;
let chromium;
before(async () => {
  fs.mkdirSync(SHOTS, { recursive: true });
  harness = await startHarness();
  chromium = await openApp(harness);
});
after(async () => {
  await chromium?.close();
  await harness?.stop();
});

// The screen `id` in the real app `app`: its entry clicked, its screenshot
// once the new frame is painted, and its controls.
async function inWebKitGTK(app, id) {
  const { session } = app;
  assert.equal((await openScreen(app, id)).title, screenById(id).title);
  return {
    png: await paintedScreenshot(session),
    controls: await session.execute(`return (${readControls})()`),
  };
}

async function inChromium(id) {
  const { page } = chromium;
  const screen = screenById(id);
  await page.locator("nav .nav-item", { hasText: screen.label }).click();
  await page.locator("main.screen h1", { hasText: screen.title }).waitFor();
  return { png: await page.screenshot(), controls: await page.evaluate(readControls) };
}

forEachBuild(
  (build) => launchApp({ binary: build.automation }),
  (build, app) => {
    for (const id of ["risk", "options-chain"]) {
      test(`${id}: every control is a white field with the stylesheet's border and corners, in WebKitGTK as in Chromium`, async () => {
        const shown = { webkitgtk: await inWebKitGTK(app, id), chromium: await inChromium(id) };
        const shots = {
          webkitgtk: path.join(SHOTS, `controls-${id}-webkitgtk-${build.name}.png`),
          chromium: path.join(SHOTS, `controls-${id}-chromium.png`),
        };
        for (const [engine, { png }] of Object.entries(shown)) fs.writeFileSync(shots[engine], png);
        await run("convert", [
          shots.webkitgtk,
          shots.chromium,
          "+append",
          path.join(SHOTS, `controls-${id}-${build.name}.png`),
        ]);

        const captions = (engine) => shown[engine].controls.map((c) => `${c.tag} ${c.caption}`);
        assert.deepEqual(captions("webkitgtk"), captions("chromium"));
        assert.ok(shown.webkitgtk.controls.length >= 5, "the screen has its form");

        const images = {
          webkitgtk: await decodePng(shown.webkitgtk.png),
          chromium: await decodePng(shown.chromium.png),
        };
        const problems = [];
        shown.webkitgtk.controls.forEach((control, index) => {
          const seen = {
            webkitgtk: samples(images.webkitgtk, control),
            chromium: samples(images.chromium, shown.chromium.controls[index]),
          };
          for (const [what, [colour, tolerance]] of Object.entries(EXPECTED)) {
            if (!(what in seen.webkitgtk)) continue;
            for (const engine of ["webkitgtk", "chromium"]) {
              if (distance(seen[engine][what], colour) > tolerance) {
                problems.push(
                  `${engine} ${control.tag} "${control.caption}" ${what} ${hexOf(seen[engine][what])}, want ${hexOf(colour)}`,
                );
              }
            }
            if (distance(seen.webkitgtk[what], seen.chromium[what]) > tolerance) {
              problems.push(
                `${control.tag} "${control.caption}" ${what}: WebKitGTK ${hexOf(seen.webkitgtk[what])}, Chromium ${hexOf(seen.chromium[what])}`,
              );
            }
          }
        });
        assert.deepEqual(problems, []);
      });
    }
  },
);
