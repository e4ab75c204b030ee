// A window manager on the test's display (openbox), for what only a window
// manager does: minimize, maximize and full screen. A bare Xvfb has none, so
// those requests do nothing there. Where the display already has one, it
// is used as it is.
import { execFile, spawn } from "node:child_process";
import { promisify } from "node:util";
import { waitFor, within } from "../../lib/wait.mjs";

const run = promisify(execFile);

// Whether a window manager runs: it names its check window on the root.
async function managed() {
  const { stdout } = await run("xprop", ["-root", "_NET_SUPPORTING_WM_CHECK"]);
  return /window id #/.test(stdout);
}

export async function startWindowManager() {
  if (await managed()) return { stop: async () => {} };
  const child = spawn("openbox", ["--sm-disable"], { stdio: ["ignore", "ignore", "pipe"] });
  let stderr = "";
  child.stderr.on("data", (chunk) => (stderr += chunk));
  const exited = new Promise((resolve) => child.once("exit", resolve));
  const stop = async () => {
    if (child.exitCode === null && child.signalCode === null) child.kill("SIGTERM");
    await within(exited, "openbox to end");
  };
  try {
    await waitFor("openbox to manage the display", async () => {
      if (child.exitCode !== null)
        throw new Error(`openbox ended with status ${child.exitCode}: ${stderr || "(no message)"}`);
      return managed();
    });
  } catch (error) {
    await stop();
    throw error;
  }
  return { stop };
}
