// An X screen of a given size for the tests of one file: a virtual one
// (Xvfb) that becomes the display of everything the file starts after it
// (the app, the driver, xdotool), since each reads DISPLAY when started.
// Tests of a window bigger than the default virtual screen take one: a
// scale-2 desktop has a screen of twice the pixels, and GTK 4 fits a new
// window into its monitor where GTK 3 does not.
import { spawn } from "node:child_process";
import { collectLines } from "../../lib/lines.mjs";
import { waitFor } from "../../lib/wait.mjs";

export async function useScreen(width, height) {
  // Xvfb picks a free display number and writes it on descriptor 3.
  const child = spawn(
    "Xvfb",
    ["-displayfd", "3", "-screen", "0", `${width}x${height}x24`, "-nolisten", "tcp"],
    { stdio: ["ignore", "ignore", "ignore", "pipe"] },
  );
  let ended = false;
  const exited = new Promise((resolve) => child.on("exit", resolve)).then(() => (ended = true));
  const { lines } = collectLines(child.stdio[3], "Xvfb");
  let number;
  try {
    number = await waitFor("Xvfb to report its display", () => {
      if (ended) throw new Error("Xvfb ended before it reported a display");
      return lines[0] ?? false;
    });
  } catch (error) {
    child.kill("SIGTERM");
    throw error;
  }
  const previous = process.env.DISPLAY;
  process.env.DISPLAY = `:${number}`;
  return {
    async stop() {
      if (previous === undefined) delete process.env.DISPLAY;
      else process.env.DISPLAY = previous;
      child.kill("SIGTERM");
      await exited;
    },
  };
}
