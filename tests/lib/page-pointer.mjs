// The pointer at the window system (xdotool) on a point of the page: page
// coordinates become window coordinates below the window's menu bar.
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { WAIT_MS } from "./wait.mjs";

const run = promisify(execFile);

// The window coordinates of page point [x, y]: the web view fills the
// window below the menu bar, so the page's top lies the window's height
// minus the page's height down.
export async function pageToWindow(session, windowId, [x, y]) {
  const { stdout } = await run("xwininfo", ["-id", windowId], { timeout: WAIT_MS });
  const windowHeight = Number(/Height: (\d+)/.exec(stdout)?.[1]);
  const pageHeight = await session.execute("return window.innerHeight");
  return [Math.round(x), Math.round(y + windowHeight - pageHeight)];
}

// Clicks `button` (1 left, 3 right) at page point [x, y].
export async function clickPagePoint(session, windowId, point, button = 1) {
  const [x, y] = await pageToWindow(session, windowId, point);
  await run(
    "xdotool",
    ["mousemove", "--window", windowId, String(x), String(y), "click", String(button)],
    { timeout: WAIT_MS },
  );
}
