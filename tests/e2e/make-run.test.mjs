// `make run` as a newcomer types it a second time, with nothing changed,
// on a display and without one, for the default toolkit and each one named
// with TOOLKIT: one line says the build is up to date (no make or CMake
// chatter), the toolkit's release build runs (without a display on a
// virtual one), and Ctrl+C (SIGINT to the process group, as a terminal
// sends it) ends it quietly, with no error line from make. A TOOLKIT it
// does not know ends it at once, naming the two it does.
import assert from "node:assert/strict";
import { execFile, spawn } from "node:child_process";
import { readlinkSync, realpathSync } from "node:fs";
import path from "node:path";
import { after, test } from "node:test";
import { promisify } from "node:util";
import { pageDrawn, ROOT, runtimeFolder } from "./lib/app.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { processTree } from "../lib/process-tree.mjs";
import { WAIT_MS, waitFor, within } from "../lib/wait.mjs";

const run = promisify(execFile);

// A desktop session's runtime folder, which a plain shell there has.
const runtime = runtimeFolder();
after(() => runtime.remove());

// The environment of a plain shell, with or without a display, and nothing
// of the make that may be running this test (its flags would reach the
// inner make).
function newcomerEnv(display) {
  const env = { ...process.env, XDG_RUNTIME_DIR: runtime.dir };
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

// The visible Orvalis window on `display` of a process below `pid`, or
// false while there is none.
async function windowBelow(display, pid) {
  const search = await run("xdotool", ["search", "--onlyvisible", "--name", "^Orvalis$"], {
    env: { ...process.env, DISPLAY: display },
  }).catch(() => ({ stdout: "" }));
  const ours = new Set(processTree(pid));
  for (const id of search.stdout.split("\n").filter(Boolean)) {
    const { stdout } = await run("xdotool", ["getwindowpid", id], {
      env: { ...process.env, DISPLAY: display },
    });
    if (ours.has(Number(stdout))) return id;
  }
  return false;
}

// The executables of the processes below `pid` that are the app (named
// orvalis), as real paths.
function appExecutables(pid) {
  const paths = [];
  for (const below of processTree(pid)) {
    try {
      const exe = readlinkSync(`/proc/${below}/exe`);
      if (path.basename(exe) === "orvalis") paths.push(exe);
    } catch {
      // Ended meanwhile, or not ours to read.
    }
  }
  return paths;
}

// Starts `make run` in a session of its own and collects what it prints.
function makeRun(env, args = []) {
  const child = spawn("make", ["run", ...args], {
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
  // Ctrl+C in a terminal: SIGINT to the foreground process group, which
  // is gone once make and all it started have ended by themselves.
  const interrupt = () => {
    try {
      process.kill(-child.pid, "SIGINT");
    } catch (error) {
      if (error.code !== "ESRCH") throw error;
    }
  };
  return { child, ended, interrupt, output: () => output };
}

// Without a display the app runs on a virtual one and says so once its
// window is drawn; with one, its window shows there, the page drawn in it
// (by then the engine has started its processes, which Ctrl+C reaches
// too).
const DISPLAYS = [
  {
    where: "without a display",
    display: undefined,
    running: ({ output }) => output().includes("press Ctrl+C to stop it"),
  },
  {
    where: "on the display",
    display: process.env.DISPLAY,
    running: async ({ child }) => {
      const window = await windowBelow(process.env.DISPLAY, child.pid);
      return window && pageDrawn(window).catch(() => false);
    },
  },
];

// Without TOOLKIT the GTK 3 build runs; TOOLKIT names either build.
const TOOLKITS = [
  { args: [], build: BUILDS.find(({ name }) => name === "gtk3") },
  ...BUILDS.map((build) => ({ args: [`TOOLKIT=${build.name}`], build })),
];

const CASES = TOOLKITS.flatMap(({ args, build }) =>
  DISPLAYS.map(({ where, display, running }) => ({
    what: `${["make run", ...args].join(" ")} ${where}`,
    args,
    binary: realpathSync(build.release),
    display,
    running,
  })),
);

test("a second make run says in one line that the build is up to date, and Ctrl+C ends it quietly", async () => {
  // The first build, whatever it has to do, so that the runs below are
  // second ones with nothing changed.
  await run("make", ["--no-print-directory", "build"], {
    cwd: ROOT,
    env: newcomerEnv(),
    maxBuffer: 64 << 20,
  });
  for (const { what, args, binary, display, running } of CASES) {
    const second = makeRun(newcomerEnv(display), args);
    try {
      await waitFor(
        `${what} to start the app`,
        async () => {
          if (second.child.exitCode !== null)
            throw new Error(`make run ended:\n${second.output()}`);
          return running(second);
        },
        4 * WAIT_MS,
      );
      assert.deepEqual(appExecutables(second.child.pid), [binary], `${what}: the app it runs`);
    } finally {
      second.interrupt();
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

test("make run with a TOOLKIT it does not know ends at once, naming the two it knows", async () => {
  const unknown = makeRun(newcomerEnv(), ["TOOLKIT=qt6"]);
  // A make that went on to build and run is stopped as Ctrl+C would.
  const { code } = await within(unknown.ended, "make run TOOLKIT=qt6 to end").finally(
    unknown.interrupt,
  );
  assert.notEqual(code, 0);
  const printed = unknown.output();
  assert.match(printed, /TOOLKIT 'qt6'/);
  for (const { name } of BUILDS) assert.ok(printed.includes(name), `names ${name}:\n${printed}`);
  // Nothing was built or started: make stopped before any recipe.
  assert.doesNotMatch(printed, /orvalis:|run:/);
});
