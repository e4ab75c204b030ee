// Pixels of a PNG screenshot, decoded by ImageMagick into plain RGB bytes
// (no compression artefacts in PNG, so colours can be counted exactly).
import { execFile, execFileSync } from "node:child_process";

function convert(args, input) {
  return new Promise((resolve, reject) => {
    const child = execFile(
      "convert",
      args,
      { encoding: "buffer", maxBuffer: 256 << 20 },
      (error, stdout, stderr) =>
        error ? reject(new Error(`convert: ${error.message} ${stderr}`)) : resolve(stdout),
    );
    child.stdin.end(input);
  });
}

// The size of a PNG, from its header chunk.
export const pngSize = (png) => [png.readUInt32BE(16), png.readUInt32BE(20)];

// The image as { width, height, at(x, y) -> [r, g, b] }.
export async function decodePng(png) {
  const [width, height] = pngSize(png);
  const rgb = await convert(["png:-", "-alpha", "off", "-depth", "8", "rgb:-"], png);
  if (rgb.length !== width * height * 3)
    throw new Error(`decoded ${rgb.length} bytes for ${width}x${height}`);
  return {
    width,
    height,
    at(x, y) {
      const offset = (Math.round(y) * width + Math.round(x)) * 3;
      return [rgb[offset], rgb[offset + 1], rgb[offset + 2]];
    },
  };
}

// "#rrggbb" (or "#rgb") as [r, g, b].
export function rgbOf(hex) {
  const digits = hex.length === 4 ? [...hex.slice(1)].map((d) => d + d).join("") : hex.slice(1);
  return [0, 2, 4].map((at) => parseInt(digits.slice(at, at + 2), 16));
}

// The largest difference of one channel between two colours.
export const distance = (a, b) => Math.max(...a.map((value, i) => Math.abs(value - b[i])));

export const hexOf = (rgb) => "#" + rgb.map((v) => v.toString(16).padStart(2, "0")).join("");

// The share of the picture's pixels that have each colour ("#rrggbb").
export function colourShares(png, colours) {
  const rgb = execFileSync("convert", ["png:-", "-depth", "8", "rgb:-"], {
    input: png,
    maxBuffer: 512 << 20,
  });
  const wanted = new Map(colours.map((hex) => [parseInt(hex.slice(1), 16), 0]));
  for (let at = 0; at + 2 < rgb.length; at += 3) {
    const value = (rgb[at] << 16) | (rgb[at + 1] << 8) | rgb[at + 2];
    if (wanted.has(value)) wanted.set(value, wanted.get(value) + 1);
  }
  const pixels = rgb.length / 3;
  return Object.fromEntries(
    colours.map((hex) => [hex, wanted.get(parseInt(hex.slice(1), 16)) / pixels]),
  );
}
