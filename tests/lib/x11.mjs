// The X display as a user works it, through xdotool and xprop: commands,
// the app's window, clicks at a point of the app's page given in the page's
// own coordinates or on one of its elements, and the state a window manager
// gives a window. Clicks go through the window system (XTest) whichever
// toolkit the app is built on: WebKitWebDriver's own element clicks work on
// the GTK 3 build only.
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { waitFor, WAIT_MS } from "./wait.mjs";

const run = promisify(execFile);

// xdotool's output, trimmed; a command that takes longer than a wait fails.
export async function xdotool(...args) {
  const { stdout } = await run("xdotool", args.map(String), { timeout: WAIT_MS });
  return stdout.trim();
}

// The first visible window a search finds, once there is one. The search
// is asked again on failure: xdotool fails outright when a window it looks
// at vanishes or is reparented under it (an app ending, a window manager
// mapping a window).
export async function firstVisible(what, ...criteria) {
  const ids = await waitFor(what, () =>
    xdotool("search", "--onlyvisible", ...criteria).catch(() => false),
  );
  return ids.split("\n")[0];
}

// The visible top-level window of process `pid`, once it is shown. (Without
// --all xdotool takes a window that meets any one of the conditions.)
export const findWindow = (pid) =>
  firstVisible(`the window of process ${pid}`, "--all", "--pid", pid, "--name", "^Orvalis$");

async function windowHeight(windowId) {
  const geometry = await xdotool("getwindowgeometry", "--shell", windowId);
  return Number(/^HEIGHT=(\d+)$/m.exec(geometry)[1]);
}

// A point of the page as a point of the window: the view fills the window
// below its menu bar, so what the window has over the page's height lies
// above it. The window counts device pixels, the page CSS pixels, which at
// a scale of 2 (GDK_SCALE) are two device pixels each way.
export async function windowPoint(session, windowId, [x, y]) {
  const [viewHeight, ratio] = await session.execute(
    "return [window.innerHeight, window.devicePixelRatio]",
  );
  const top = (await windowHeight(windowId)) - viewHeight * ratio;
  return [Math.round(x * ratio), Math.round(y * ratio + top)];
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

// Brings the first element `css` matches into view where it is not, and
// answers its centre in page coordinates with the number of clicks the page
// has had so far; fails when another element covers that centre, which
// would take the click instead.
const CLICK_TARGET = `
  const element = document.querySelector(arguments[0]);
  if (!element) return { error: "no element matches " + arguments[0] };
  if (window.__testClicks === undefined) {
    window.__testClicks = 0;
    window.addEventListener("click", () => window.__testClicks++, true);
  }
  element.scrollIntoView({ block: "nearest", inline: "nearest", behavior: "instant" });
  const r = element.getBoundingClientRect();
  const point = [r.x + r.width / 2, r.y + r.height / 2];
  const top = document.elementFromPoint(...point);
  if (!element.contains(top))
    return { error: arguments[0] + " is covered by " + (top?.outerHTML.slice(0, 120) ?? "nothing") };
  return { point, clicks: window.__testClicks };`;

// Clicks the centre of the first element `css` matches in the page of
// `app` (launchApp's), as a user would: the window raised over any other
// (a second app's, say), the element scrolled into view if it is not, the
// pointer moved there and the button pressed. Returns once the page has had
// the click, so whatever the page does on a click has been done, unless it
// waits for something itself (a download, a timer).
export async function clickElement(app, css) {
  const window = await findWindow(await app.pid());
  const target = await app.session.execute(CLICK_TARGET, [css]);
  if (target.error) throw new Error(target.error);
  await xdotool("windowraise", window);
  await clickPagePoint(app.session, window, target.point);
  await waitFor(
    `the page to have the click on ${css}`,
    async () => (await app.session.execute("return window.__testClicks")) > target.clicks,
  );
}

// The window's states as the window manager keeps them (_NET_WM_STATE),
// without the prefix: "HIDDEN", "FULLSCREEN", "MAXIMIZED_VERT", ...
export async function windowState(windowId) {
  const { stdout } = await run("xprop", ["-id", String(windowId), "_NET_WM_STATE"], {
    timeout: WAIT_MS,
  });
  return [...stdout.matchAll(/_NET_WM_STATE_(\w+)/g)].map((match) => match[1]).sort();
}
