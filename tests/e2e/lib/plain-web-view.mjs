// A plain WebKitGTK view beside the app (plain-web-view.py): the engine as
// it comes, with none of the app's refusals, in a HOME of its own. A test
// shows with it that what the app refuses does reach the engine, which
// then takes it, so the app's refusal is the app's and not a set-up that
// never took effect.
import { spawn } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { freshHome } from "../../lib/launch.mjs";
import { collectLines } from "../../lib/lines.mjs";
import { waitFor, within } from "../../lib/wait.mjs";
import { xdotool } from "../../lib/x11.mjs";

const SCRIPT = path.join(path.dirname(fileURLToPath(import.meta.url)), "plain-web-view.py");

// Starts the view, titled uniquely, and waits until its page is loaded and
// its window shown. `page` is shown instead of the empty page of the app's
// scheme; `script` (a function body ending with `done(value)`) runs in the
// page once it is loaded. Returns the lines the view has reported so far,
// a wait for a line with a given start, its X window and a stop.
export async function startPlainWebView({ page, script } = {}) {
  const home = freshHome();
  const title = `orvalis-plain-view-${process.pid}-${Date.now()}`;
  const options = [...(page ? [`--page=${page}`] : []), ...(script ? [`--script=${script}`] : [])];
  const child = spawn("/usr/bin/python3", [SCRIPT, ...options, title], {
    env: home.env,
    stdio: ["ignore", "pipe", "inherit"],
  });
  const exited = new Promise((resolve) => child.once("exit", resolve));
  const { lines, line } = collectLines(child.stdout, "the plain web view");
  const stop = async () => {
    if (child.exitCode === null && child.signalCode === null) child.kill("SIGTERM");
    await within(exited, "the plain web view to end");
    home.remove();
  };
  try {
    await waitFor("the plain web view", () => {
      if (child.exitCode !== null) throw new Error(`the plain web view ended: ${child.exitCode}`);
      return lines.includes("ready");
    });
    const ids = await xdotool("search", "--sync", "--onlyvisible", "--name", `^${title}$`);
    return {
      lines,
      window: ids.split("\n")[0],
      line,
      stop,
    };
  } catch (error) {
    await stop();
    throw error;
  }
}
