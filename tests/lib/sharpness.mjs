// How crisp text is in a screenshot. Among the pixels of a crop that are not
// background, the share that lie between ink and background: the
// anti-aliased rims of the glyphs. Drawn at twice the pixels, rims stay about
// one pixel wide while strokes double, so the share drops; a picture scaled
// up to twice its size doubles the rims too, so its share stays high.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { elementRect } from "./layout.mjs";
import { pngSize } from "./pixels.mjs";

// The crop [x, y, width, height] of a PNG as 8-bit grey pixels, scaled by
// `factor` first.
function greyCrop(png, [x, y, width, height], factor = 1) {
  const args = ["png:-"];
  if (factor !== 1) args.push("-filter", "Triangle", "-resize", `${factor * 100}%`);
  args.push(
    "-crop",
    `${width}x${height}+${x}+${y}`,
    "+repage",
    "-colorspace",
    "Gray",
    "-depth",
    "8",
    "gray:-",
  );
  return execFileSync("convert", args, { input: png, maxBuffer: 256 << 20 });
}

export function rimShare(png, crop, factor = 1) {
  const pixels = greyCrop(png, crop, factor);
  let ink = 255;
  let paper = 0;
  for (const value of pixels) {
    ink = Math.min(ink, value);
    paper = Math.max(paper, value);
  }
  const span = paper - ink;
  let marked = 0;
  let rim = 0;
  for (const value of pixels) {
    const level = (paper - value) / span;
    if (level > 0.1) marked += 1;
    if (level > 0.1 && level < 0.9) rim += 1;
  }
  return rim / marked;
}

// Two apps showing the same screen, `one` at scale 1 and `two` at scale 2
// (their WebDriver sessions): the element `heading` lies at the same place
// in both pages, the scale-2 picture has twice the pixels, and the
// heading's text in it has clearly thinner rims than in the scale-1 picture
// scaled up, so it was drawn at that resolution. `screenshot(session)`
// takes each picture; `keep(png)` has the scale-2 picture before it is
// measured, so a failure leaves it to look at.
export async function assertTextDrawnAtScale2(
  t,
  { one, two, heading, screenshot = (session) => session.screenshot(), keep = () => {} },
) {
  const [x, y, width, height] = (await elementRect(one, heading)).map(Math.round);
  assert.deepEqual(await elementRect(two, heading), await elementRect(one, heading));
  const low = await screenshot(one);
  const high = await screenshot(two);
  keep(high);
  assert.deepEqual(pngSize(high), [2560, 1720]);
  const crop = [x * 2, y * 2, width * 2, height * 2];
  const sharp = rimShare(high, crop);
  const upscaled = rimShare(low, crop, 2);
  t.diagnostic(
    `rim share of the heading: ${sharp.toFixed(3)} at scale 2, ${upscaled.toFixed(3)} at scale 1 scaled up`,
  );
  assert.ok(
    sharp < 0.75 * upscaled,
    `rim share at scale 2 ${sharp.toFixed(3)}, scale 1 upscaled ${upscaled.toFixed(3)}`,
  );
}
