// `make run` as a newcomer types it a second time, with nothing changed,
// on a display and without one: one line says the build is up to date (no
// make or CMake chatter), the app runs (without a display on a virtual
// one), and Ctrl+C (SIGINT to the process group, as a terminal sends it)
// ends it quietly, with no error line from make.
import assert from "node:assert/strict";
import { execFile, spawn } from "node:child_process";
import { test } from "node:test";
import { promisify } from "node:util";
import { ROOT } from "./lib/app.mjs";
import { processTree } from "../lib/process-tree.mjs";
import { WAIT_MS, waitFor } from "../lib/wait.mjs";

const run = promisify(execFile);

// The environment of a plain shell, with or without a display, and nothing
// of the make that may be running this test (its flags would reach the
// inner make).
function newcomerEnv(display) {
  const env = { ...process.env };
  for (const name of [
    "DISPLAY",
    "WAYLAND_DISPLAY",
    "MAKEFLAGS",
    "MAKELEVEL",
    "MFLAGS",
    "MAKEOVERRIDES",
  ])
    delete env[name];
  return display ? { ...env, DISPLAY: display } : env;
}

// Whether a visible Orvalis window on `display` belongs to a process
// below `pid`.
async function windowBelow(display, pid) {
  const search = await run("xdotool", ["search", "--onlyvisible", "--name", "^Orvalis$"], {
    env: { ...process.env, DISPLAY: display },
  }).catch(() => ({ stdout: "" }));
  const ours = new Set(processTree(pid));
  for (const id of search.stdout.split("\n").filter(Boolean)) {
    const { stdout } = await run("xdotool", ["getwindowpid", id], {
      env: { ...process.env, DISPLAY: display },
    });
    if (ours.has(Number(stdout))) return true;
  }
  return false;
}

// Starts `make run` in a session of its own and collects what it prints.
function makeRun(env) {
  const child = spawn("make", ["run"], {
    cwd: ROOT,
    env,
    detached: true,
    stdio: ["ignore", "pipe", "pipe"],
  });
  let output = "";
  child.stdout.on("data", (chunk) => (output += chunk));
  child.stderr.on("data", (chunk) => (output += chunk));
  const ended = new Promise((resolve) =>
    child.on("exit", (code, signal) => resolve({ code, signal })),
  );
  return { child, ended, output: () => output };
}

// Without a display the app runs on a virtual one and says so once its
// window is drawn; with one, its window shows there.
const CASES = [
  {
    what: "without a display",
    display: undefined,
    running: ({ output }) => output().includes("press Ctrl+C to stop it"),
  },
  {
    what: "on the display",
    display: process.env.DISPLAY,
    running: ({ child }) => windowBelow(process.env.DISPLAY, child.pid),
  },
];

test("a second make run says in one line that the build is up to date, and Ctrl+C ends it quietly", async () => {
  // The first build, whatever it has to do, so that the runs below are
  // second ones with nothing changed.
  await run("make", ["--no-print-directory", "build"], {
    cwd: ROOT,
    env: newcomerEnv(),
    maxBuffer: 64 << 20,
  });
  for (const { what, display, running } of CASES) {
    const second = makeRun(newcomerEnv(display));
    try {
      await waitFor(
        `make run ${what} to start the app`,
        async () => {
          if (second.child.exitCode !== null)
            throw new Error(`make run ended:\n${second.output()}`);
          return running(second);
        },
        4 * WAIT_MS,
      );
    } finally {
      // Ctrl+C in a terminal: SIGINT to the foreground process group.
      process.kill(-second.child.pid, "SIGINT");
      await second.ended;
    }
    // The script's own "run:" lines aside, one line and nothing else: no
    // build chatter, no error line from make after Ctrl+C.
    const printed = second
      .output()
      .split("\n")
      .filter((line) => line && !line.startsWith("run: "));
    assert.deepEqual(printed, ["orvalis: build up to date"], `${what}:\n${second.output()}`);
  }
});
