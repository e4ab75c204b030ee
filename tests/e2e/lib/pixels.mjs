// Pixels of a PNG screenshot, decoded by ImageMagick into plain RGB bytes.
import { execFile } from "node:child_process";

function convert(args, input) {
  return new Promise((resolve, reject) => {
    const child = execFile("convert", args, { encoding: "buffer", maxBuffer: 256 << 20 }, (error, stdout, stderr) =>
      error ? reject(new Error(`convert: ${error.message} ${stderr}`)) : resolve(stdout),
    );
    child.stdin.end(input);
  });
}

// The image as { width, height, at(x, y) -> [r, g, b] }.
export async function decodePng(png) {
  const width = png.readUInt32BE(16);
  const height = png.readUInt32BE(20);
  const rgb = await convert(["png:-", "-alpha", "off", "-depth", "8", "rgb:-"], png);
  if (rgb.length !== width * height * 3) throw new Error(`decoded ${rgb.length} bytes for ${width}x${height}`);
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
