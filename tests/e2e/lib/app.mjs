// The app on an X display as the tests meet it from outside: its window
// found with xdotool, keys typed into it, its pixels and properties. The
// launch and wait helpers shared with the other suites (tests/lib) are
// passed on, so a test file finds all it needs here.
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { sleep, WAIT_MS, waitFor } from "../../lib/wait.mjs";
import { launchApp } from "../../lib/launch.mjs";
import { findWindow, firstVisible, xdotool } from "../../lib/x11.mjs";

export {
  AUTOMATION_BINARY,
  DIST,
  freshHome,
  inPage,
  launchApp,
  RELEASE_BINARY,
  ROOT,
  runtimeFolder,
  startRelease,
} from "../../lib/launch.mjs";
export { descendants } from "../../lib/process-tree.mjs";
export { findWindow } from "../../lib/x11.mjs";
export { sleep, waitFor } from "../../lib/wait.mjs";

const run = promisify(execFile);

// The app of one test file under WebDriver (launchApp's `options`), with
// its window (`window`) for the keys and clicks typed at the window system.
export async function launchWithWindow(options) {
  const app = await launchApp(options);
  try {
    return Object.assign(app, { window: await findWindow(await app.pid()) });
  } catch (error) {
    await app.close();
    throw error;
  }
}

// Focuses the window and types a shortcut into it, as a user would.
export async function pressKeys(windowId, ...keys) {
  await xdotool("windowfocus", "--sync", windowId);
  await xdotool("key", "--clearmodifiers", ...keys);
}

// The visible app window on the display (the one app of a test).
export const appWindow = () => firstVisible("the app's window", "--name", "^Orvalis$");

// Process id of the app that shows `windowId`.
export async function windowPid(windowId) {
  return Number(await xdotool("getwindowpid", windowId));
}

// Whether the page has been drawn into the window: the area below the menu
// bar then holds the page's many colours, not just a background.
export async function pageDrawn(windowId) {
  const { stdout } = await run(
    "import",
    ["-window", windowId, "-crop", "600x400+0+40", "+repage", "-format", "%k", "info:"],
    { timeout: WAIT_MS },
  );
  return Number(stdout.trim()) > 8;
}

// The window's sidebar and title row, below the menu bar, as raw RGB: the
// active entry and the h1 tell the screens apart. (Further right a new web
// process may place some glyphs a pixel apart, so that is left out.)
export async function windowPixels(windowId) {
  const crop = ["-crop", "500x600+0+40", "+repage", "-depth", "8", "rgb:-"];
  const { stdout } = await run("import", ["-window", windowId, ...crop], {
    encoding: "buffer",
    maxBuffer: 64 << 20,
    timeout: WAIT_MS,
  });
  return stdout;
}

// The window's pixels once two pictures `gap` ms apart are the same.
export async function steadyPixels(windowId, what, gap = 0) {
  return waitFor(what, async () => {
    const first = await windowPixels(windowId);
    if (gap) await sleep(gap);
    return first.equals(await windowPixels(windowId)) && first;
  });
}

// The sidebar's background, the page's colour at its top-left corner.
const SIDEBAR_RGB = [0x18, 0x20, 0x26];

// How far down the window the page begins, read from the window's pixels:
// the first row whose left edge has the sidebar's colour. Everything above
// it is the window's own chrome (the menu bar). Needs the page drawn.
export async function pageTop(windowId) {
  const { stdout } = await run(
    "import",
    ["-window", windowId, "-crop", "1x200+2+0", "+repage", "-depth", "8", "txt:-"],
    {
      timeout: WAIT_MS,
    },
  );
  for (const line of stdout.split("\n")) {
    const match = /^0,(\d+): \((\d+),(\d+),(\d+)/.exec(line);
    if (!match) continue;
    const rgb = match.slice(2, 5).map(Number);
    if (rgb.every((channel, i) => Math.abs(channel - SIDEBAR_RGB[i]) <= 2)) return Number(match[1]);
  }
  throw new Error("no row of the sidebar's colour in the window's top 200 rows");
}

// Title and size of an X window as the window system has it.
export async function windowInfo(windowId) {
  const { stdout } = await run("xwininfo", ["-id", windowId], { timeout: WAIT_MS });
  return {
    title: /xwininfo: Window id: \S+ "(.*)"/.exec(stdout)?.[1],
    width: Number(/Width: (\d+)/.exec(stdout)?.[1]),
    height: Number(/Height: (\d+)/.exec(stdout)?.[1]),
  };
}

// The icons the window carries for the window system: "WxH #rrggbbaa" with
// the colour of each icon's centre pixel.
export async function windowIcons(windowId) {
  // Raw numbers: xprop's own icon rendering comes out empty for big icons.
  const args = [
    "-id",
    windowId,
    "-len",
    String(4 << 20),
    "-f",
    "_NET_WM_ICON",
    "32c",
    " = $0+\n",
    "_NET_WM_ICON",
  ];
  const { stdout } = await run("xprop", args, { timeout: WAIT_MS, maxBuffer: 64 << 20 });
  const values = (stdout.split(" = ")[1] ?? "")
    .split(",")
    .map(Number)
    .filter((value) => !Number.isNaN(value));
  const icons = [];
  for (let at = 0; at + 2 <= values.length;) {
    const [width, height] = values.slice(at, at + 2);
    const argb = values[at + 2 + Math.floor(height / 2) * width + Math.floor(width / 2)] >>> 0;
    const rgba = ((argb << 8) | (argb >>> 24)) >>> 0;
    icons.push(`${width}x${height} #${rgba.toString(16).padStart(8, "0")}`);
    at += 2 + width * height;
  }
  return icons;
}

// The minimum size the window asks the window system for.
export async function minimumSize(windowId) {
  const { stdout } = await run("xprop", ["-id", windowId, "WM_NORMAL_HINTS"], { timeout: WAIT_MS });
  const match = /program specified minimum size: (\d+) by (\d+)/.exec(stdout);
  return match ? { width: Number(match[1]), height: Number(match[2]) } : undefined;
}

// The visible windows of process `pid` (none when xdotool finds none),
// titled or not: GTK 4's inspector and its warning open untitled.
export async function visibleWindows(pid) {
  const { stdout } = await run("xdotool", ["search", "--onlyvisible", "--pid", String(pid)]).catch(
    (error) => error,
  );
  return (stdout ?? "").trim().split("\n").filter(Boolean);
}
