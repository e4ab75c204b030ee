// How crisp text is in a screenshot. Among the pixels of a crop that are not
// background, the share that lie between ink and background: the
// anti-aliased rims of the glyphs. Drawn at twice the pixels, rims stay about
// one pixel wide while strokes double, so the share drops; a picture scaled
// up to twice its size doubles the rims too, so its share stays high.
import { execFileSync } from "node:child_process";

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
