// Launching the real app for a test: under WebKitWebDriver (automation
// build) or as a plain process (release build), each with a fresh HOME so
// downloads and the engine's data land in a folder of the test's own.
import { execFile, spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { Driver, sleep } from "./webdriver.mjs";

const run = promisify(execFile);
const here = path.dirname(fileURLToPath(import.meta.url));

export const ROOT = path.resolve(here, "../../..");
export const AUTOMATION_BINARY =
  process.env.ORVALIS_E2E_AUTOMATION_BINARY ?? path.join(ROOT, "build/automation/orvalis");
export const RELEASE_BINARY = process.env.ORVALIS_E2E_RELEASE_BINARY ?? path.join(ROOT, "build/release/orvalis");
export const DIST = path.join(ROOT, "dist");
const EXIT_RECORDER = path.join(here, "exit-recorder.sh");

const WAIT_MS = 30_000;

// Polls `probe` until it returns a value other than undefined/false.
export async function waitFor(what, probe, timeout = WAIT_MS) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await probe();
    if (value !== undefined && value !== false) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// A temporary HOME; the XDG folders follow it so nothing of the user's is
// read or written.
export function freshHome() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), "orvalis-e2e-"));
  const env = { ...process.env, HOME: home };
  for (const name of ["XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_DOWNLOAD_DIR"]) {
    delete env[name];
  }
  return {
    home,
    env,
    downloads: path.join(home, "Downloads"),
    remove: () => fs.rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 }),
  };
}

// The app of one test file, driven through WebDriver. The app runs behind
// exit-recorder.sh, so its exit status and standard output can be checked.
// `binary` stands in for the automation build (a wrapper that execs it, for
// instance); `env` is added to the app's environment; `prepareHome(home)`
// runs on the fresh HOME before the app starts.
export async function launchApp({ binary = AUTOMATION_BINARY, env: extraEnv = {}, prepareHome } = {}) {
  const home = freshHome();
  prepareHome?.(home.home);
  const statusFile = path.join(home.home, "exit-status");
  const stdoutFile = path.join(home.home, "stdout");
  const env = {
    ...home.env,
    ...extraEnv,
    ORVALIS_E2E_BINARY: binary,
    ORVALIS_E2E_STATUS: statusFile,
    ORVALIS_E2E_STDOUT: stdoutFile,
  };
  const driver = await Driver.start({ env });
  let session;
  try {
    session = await driver.newSession(EXIT_RECORDER);
    await waitFor("the page", () => session.execute("return document.querySelectorAll('.nav-item').length > 0"));
  } catch (error) {
    await driver.stop();
    home.remove();
    throw error;
  }

  let ended = false;
  return {
    session,
    home: home.home,
    downloads: home.downloads,
    // The app's exit status, once it has ended.
    async exitStatus() {
      const text = await waitFor("the app to end", () => fs.existsSync(statusFile) && fs.readFileSync(statusFile, "utf8"));
      ended = true;
      return Number(text.trim());
    },
    stdout: () => fs.readFileSync(stdoutFile, "utf8"),
    // Standard error of the driver, which the app shares.
    stderr: () => driver.stderr(),
    async close() {
      if (!ended) {
        await session.delete().catch(() => {});
        await this.exitStatus().catch(() => {});
      }
      await driver.stop();
      home.remove();
    },
  };
}

// Runs `script` (a function body ending with `done(value)`) asynchronously in
// the page; `done` is the callback WebDriver passes last.
export function inPage(session, body, args = []) {
  return session.executeAsync(`const done = arguments[arguments.length - 1]; ${body}`, args);
}

// The release build as a user starts it.
export function startRelease(args = [], env = freshHome().env) {
  const child = spawn(RELEASE_BINARY, args, { env, stdio: ["ignore", "pipe", "pipe"] });
  const output = { stdout: "", stderr: "" };
  child.stdout.on("data", (chunk) => (output.stdout += chunk));
  child.stderr.on("data", (chunk) => (output.stderr += chunk));
  const exited = new Promise((resolve) => child.on("close", (code, signal) => resolve({ code, signal, ...output })));
  return { child, exited };
}

async function xdotool(...args) {
  const { stdout } = await run("xdotool", args, { timeout: WAIT_MS });
  return stdout.trim();
}

// The visible top-level window of process `pid`, once it is shown.
export async function findWindow(pid) {
  const ids = await xdotool("search", "--sync", "--onlyvisible", "--pid", String(pid), "--name", "^Orvalis$");
  return ids.split("\n")[0];
}

// Focuses the window and types a shortcut into it, as a user would.
export async function pressKeys(windowId, ...keys) {
  await xdotool("windowfocus", "--sync", windowId);
  await xdotool("key", "--clearmodifiers", ...keys);
}

// The visible app window on the display (the one app of a test).
export async function appWindow() {
  const ids = await xdotool("search", "--sync", "--onlyvisible", "--name", "^Orvalis$");
  return ids.split("\n")[0];
}

// Process id of the app that shows `windowId`.
export async function windowPid(windowId) {
  return Number(await xdotool("getwindowpid", windowId));
}

// Every process below `pid`: [{ pid, command }].
export async function descendants(pid) {
  const { stdout } = await run("ps", ["-e", "-o", "pid=,ppid=,comm="], { timeout: WAIT_MS });
  const rows = stdout.trim().split("\n").map((line) => {
    const [child, parent, ...command] = line.trim().split(/\s+/);
    return { pid: Number(child), ppid: Number(parent), command: command.join(" ") };
  });
  const found = [];
  const queue = [pid];
  while (queue.length) {
    const parent = queue.shift();
    for (const row of rows.filter((candidate) => candidate.ppid === parent)) {
      found.push({ pid: row.pid, command: row.command });
      queue.push(row.pid);
    }
  }
  return found;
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

// The sidebar's background, the page's colour at its top-left corner.
const SIDEBAR_RGB = [0x18, 0x20, 0x26];

// How far down the window the page begins, read from the window's pixels:
// the first row whose left edge has the sidebar's colour. Everything above
// it is the window's own chrome (the menu bar). Needs the page drawn.
export async function pageTop(windowId) {
  const { stdout } = await run("import", ["-window", windowId, "-crop", "1x200+2+0", "+repage", "-depth", "8", "txt:-"], {
    timeout: WAIT_MS,
  });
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
  const args = ["-id", windowId, "-len", String(4 << 20), "-f", "_NET_WM_ICON", "32c", " = $0+\n", "_NET_WM_ICON"];
  const { stdout } = await run("xprop", args, { timeout: WAIT_MS, maxBuffer: 64 << 20 });
  const values = (stdout.split(" = ")[1] ?? "").split(",").map(Number).filter((value) => !Number.isNaN(value));
  const icons = [];
  for (let at = 0; at + 2 <= values.length; ) {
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

export { sleep };
