// A window manager on the test's display (openbox), for what only a window
// manager does: minimize, maximize and full screen. A bare Xvfb has none, so
// those requests do nothing there. Where the display already has one, it
// is used as it is.
import { execFile, spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { waitFor, within } from "../../lib/wait.mjs";

const run = promisify(execFile);

// Starts that end before openbox manages the display, at the most. Once,
// at the start of a file while the other worker started its own displays,
// openbox could not open a display that xprop had just reached; a second
// start is cheap, and each failed start's reason is kept for the report.
const STARTS = 3;

// Whether a window manager runs: it names its check window on the root.
async function managed() {
  const { stdout } = await run("xprop", ["-root", "_NET_SUPPORTING_WM_CHECK"]);
  return /window id #/.test(stdout);
}

// openbox writes its messages to a log under its cache folder, not to
// standard error: the folder is the start's own, so that nothing lands in
// the user's HOME and the reason for a failed start can be read.
function startOpenbox() {
  const cache = fs.mkdtempSync(path.join(os.tmpdir(), "orvalis-openbox-"));
  const child = spawn("openbox", ["--sm-disable"], {
    env: { ...process.env, XDG_CACHE_HOME: cache },
    stdio: ["ignore", "ignore", "pipe"],
  });
  let stderr = "";
  child.stderr.on("data", (chunk) => (stderr += chunk));
  // Standard error is read to its end before the reason is asked for.
  const closed = new Promise((resolve) => child.once("close", resolve));
  const ended = () => child.exitCode !== null || child.signalCode !== null;
  const reason = async () => {
    await within(closed, "openbox's output to end");
    const log = path.join(cache, "openbox", "openbox.log");
    const logged = fs.existsSync(log) ? fs.readFileSync(log, "utf8").trim() : "";
    const how = child.exitCode !== null ? `status ${child.exitCode}` : child.signalCode;
    return `openbox ended with ${how}: ${[stderr.trim(), logged].filter(Boolean).join("; ") || "(no message)"}`;
  };
  const stop = async () => {
    if (!ended()) child.kill("SIGTERM");
    await within(closed, "openbox to end");
    fs.rmSync(cache, { recursive: true, force: true });
  };
  return { ended, reason, stop };
}

export async function startWindowManager() {
  if (await managed()) return { stop: async () => {} };
  const reasons = [];
  for (let start = 1; start <= STARTS; start++) {
    const openbox = startOpenbox();
    try {
      await waitFor("openbox to manage the display", async () => {
        if (openbox.ended()) throw new Error(await openbox.reason());
        return managed();
      });
      return { stop: openbox.stop };
    } catch (error) {
      // Only a start that ended by itself is tried again, not one that
      // runs without managing the display.
      const endedByItself = openbox.ended();
      reasons.push(error.message);
      await openbox.stop();
      if (!endedByItself) break;
    }
  }
  throw new Error(`no window manager: ${reasons.join(" | ")}`);
}
