// A Wayland session for one test file: Debian's weston on its headless
// backend (software painting, so screenshots hold the real pixels), in a
// runtime folder of its own, with no X display anywhere in reach.
import { execFile, spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { waitFor } from "../../lib/wait.mjs";

const run = promisify(execFile);

// The output, in logical pixels, is larger than the window with its title
// bar and menu bar, so the whole window is on screen; `scale` multiplies the
// pixels, not the room.
export const OUTPUT = { width: 1600, height: 1200 };

// `base` as the environment of a client of this session: the Wayland
// socket, and no X display to fall back on.
function clientEnv(base, runtimeDir, socket) {
  const env = { ...base, XDG_RUNTIME_DIR: runtimeDir };
  if (socket) env.WAYLAND_DISPLAY = socket;
  else delete env.WAYLAND_DISPLAY;
  delete env.DISPLAY;
  return env;
}

export async function startWeston({ scale = 1 } = {}) {
  // Nothing this test starts (the driver, the app, its web processes) may
  // find an X display to fall back on.
  delete process.env.DISPLAY;
  const runtimeDir = fs.mkdtempSync(path.join(os.tmpdir(), "orvalis-wayland-"));
  fs.chmodSync(runtimeDir, 0o700);
  const socket = "orvalis-test";
  const args = [
    "--backend=headless-backend.so",
    "--use-pixman",
    `--socket=${socket}`,
    `--width=${OUTPUT.width}`,
    `--height=${OUTPUT.height}`,
    `--scale=${scale}`,
    // No screen lock while a test waits; the screenshot protocol is a debug one.
    "--idle-time=0",
    "--debug",
  ];
  let log = "";
  const weston = spawn("weston", args, {
    env: clientEnv(process.env, runtimeDir, undefined),
    stdio: ["ignore", "pipe", "pipe"],
  });
  weston.stdout.on("data", (chunk) => (log += chunk));
  weston.stderr.on("data", (chunk) => (log += chunk));
  const ended = new Promise((resolve) => weston.on("close", resolve));
  let gone = false;
  ended.then(() => (gone = true));

  // Should the test process end without stopping it, weston goes with it.
  const orphaned = () => {
    weston.kill("SIGTERM");
    fs.rmSync(runtimeDir, { recursive: true, force: true });
  };
  process.once("exit", orphaned);
  const stop = async () => {
    process.off("exit", orphaned);
    if (!gone) {
      weston.kill("SIGTERM");
      await ended;
    }
    fs.rmSync(runtimeDir, { recursive: true, force: true });
  };
  try {
    // weston listens once its socket exists, and logs the launch of its shell
    // client once its own start is done.
    await waitFor("weston's socket and shell", () => {
      if (gone) throw new Error(`weston ended:\n${log}`);
      return fs.existsSync(path.join(runtimeDir, socket)) && log.includes("weston-desktop-shell");
    });
  } catch (error) {
    await stop();
    throw error;
  }

  return {
    scale,
    runtimeDir,
    socket,
    // What makes a process a client of this session.
    vars: { XDG_RUNTIME_DIR: runtimeDir, WAYLAND_DISPLAY: socket },
    // `base` (the test's own HOME, for one) made a client of this session.
    env: (base = process.env) => clientEnv(base, runtimeDir, socket),
    log: () => log,
    // The whole output as a PNG, through weston's screenshot protocol.
    async screenshot() {
      const dir = fs.mkdtempSync(path.join(runtimeDir, "shot-"));
      await run("weston-screenshooter", [], {
        cwd: dir,
        env: clientEnv(process.env, runtimeDir, socket),
        timeout: 30_000,
      });
      const [file] = fs.readdirSync(dir).filter((name) => name.endsWith(".png"));
      const png = fs.readFileSync(path.join(dir, file));
      fs.rmSync(dir, { recursive: true, force: true });
      return png;
    },
    stop,
  };
}
