// The X display as a user works it, through xdotool and xprop: commands,
// clicks at a point of the app's page given in the page's own coordinates,
// and the state a window manager gives a window.
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { WAIT_MS } from "./wait.mjs";

const run = promisify(execFile);

// xdotool's output, trimmed; a command that takes longer than a wait fails.
export async function xdotool(...args) {
  const { stdout } = await run("xdotool", args.map(String), { timeout: WAIT_MS });
  return stdout.trim();
}

async function windowHeight(windowId) {
  const geometry = await xdotool("getwindowgeometry", "--shell", windowId);
  return Number(/^HEIGHT=(\d+)$/m.exec(geometry)[1]);
}

// A point of the page as a point of the window: the view fills the window
// below its menu bar, so what the window has over the page's height lies
// above it.
export async function windowPoint(session, windowId, [x, y]) {
  const viewHeight = await session.execute("return window.innerHeight");
  return [Math.round(x), Math.round(y + (await windowHeight(windowId)) - viewHeight)];
}

// The centre of the first element `css` matches, in the page's coordinates.
export const centreOf = (session, css) =>
  session.execute(
    `const r = document.querySelector(arguments[0]).getBoundingClientRect();
     return [r.x + r.width / 2, r.y + r.height / 2];`,
    [css],
  );

// Moves the pointer to [x, y] of the window and clicks `button` there.
export const clickInWindow = (windowId, [x, y], button = 1) =>
  xdotool("mousemove", "--window", windowId, x, y, "click", button);

// Clicks `button` (1 left, 3 right) at page point [x, y].
export const clickPagePoint = async (session, windowId, point, button = 1) =>
  clickInWindow(windowId, await windowPoint(session, windowId, point), button);

// The window's states as the window manager keeps them (_NET_WM_STATE),
// without the prefix: "HIDDEN", "FULLSCREEN", "MAXIMIZED_VERT", ...
export async function windowState(windowId) {
  const { stdout } = await run("xprop", ["-id", String(windowId), "_NET_WM_STATE"], {
    timeout: WAIT_MS,
  });
  return [...stdout.matchAll(/_NET_WM_STATE_(\w+)/g)].map((match) => match[1]).sort();
}
