// Colours in a screenshot, counted exactly (no compression artefacts in PNG).
import { execFileSync } from "node:child_process";

// The size of a PNG, from its header chunk.
export const pngSize = (png) => [png.readUInt32BE(16), png.readUInt32BE(20)];

// The share of the picture's pixels that have each colour ("#rrggbb").
export function colourShares(png, colours) {
  const rgb = execFileSync("convert", ["png:-", "-depth", "8", "rgb:-"], { input: png, maxBuffer: 512 << 20 });
  const wanted = new Map(colours.map((hex) => [parseInt(hex.slice(1), 16), 0]));
  for (let at = 0; at + 2 < rgb.length; at += 3) {
    const value = (rgb[at] << 16) | (rgb[at + 1] << 8) | rgb[at + 2];
    if (wanted.has(value)) wanted.set(value, wanted.get(value) + 1);
  }
  const pixels = rgb.length / 3;
  return Object.fromEntries(colours.map((hex) => [hex, wanted.get(parseInt(hex.slice(1), 16)) / pixels]));
}
