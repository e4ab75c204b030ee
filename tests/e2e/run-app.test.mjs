// `make run` without a display: the app on a virtual one, and the virtual
// session's own services kept off the console, for the release build of
// each toolkit (tools/run-app.sh takes the build to run; make's TOOLKIT
// picking it is make-run.test.mjs's).
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { randomUUID } from "node:crypto";
import { after, describe, test } from "node:test";
import { ROOT, runtimeFolder } from "./lib/app.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { within } from "../lib/wait.mjs";

const SCRIPT = path.join(ROOT, "tools/run-app.sh");
const PLAIN_WINDOW = path.join(ROOT, "tests/e2e/lib/plain-window.py");

// The processes whose environment holds `mark`: everything the script
// started inherits it, the bus daemon and the services it activates too.
function processesMarked(mark) {
  const found = [];
  for (const pid of fs.readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      if (fs.readFileSync(`/proc/${pid}/environ`, "latin1").includes(mark)) found.push(pid);
    } catch {
      // Ended meanwhile, or not ours to read.
    }
  }
  return found;
}

function commandLine(pid) {
  try {
    return fs.readFileSync(`/proc/${pid}/cmdline`, "latin1").replaceAll("\0", " ").trim();
  } catch {
    return pid;
  }
}

// The file process `pid` runs, or nothing once it has ended.
function executable(pid) {
  try {
    return fs.readlinkSync(`/proc/${pid}/exe`);
  } catch {
    return undefined;
  }
}

// Reads `probe` until `done` holds of it or ten seconds pass; the last reading.
async function settle(probe, done) {
  const deadline = Date.now() + 10_000;
  let value = probe();
  while (!done(value) && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 100));
    value = probe();
  }
  return value;
}

// A desktop session's runtime folder, as the user's shell has it.
const runtime = runtimeFolder();
after(() => runtime.remove());

// Starts the script with no display at all and collects what it prints;
// `ready` settles once it says the app is running, or when it ends first.
function startWithoutDisplay(env, binary) {
  const noDisplay = { ...process.env, XDG_RUNTIME_DIR: runtime.dir, ...env };
  delete noDisplay.DISPLAY;
  delete noDisplay.WAYLAND_DISPLAY;
  const child = spawn(SCRIPT, [binary], { env: noDisplay, detached: true });
  let output = "";
  const ended = new Promise((resolve) =>
    child.on("exit", (code, signal) => resolve({ code, signal })),
  );
  const ready = new Promise((resolve, reject) => {
    const read = (chunk) => {
      output += chunk;
      if (output.includes("the app is running")) resolve();
    };
    child.stdout.on("data", read);
    child.stderr.on("data", read);
    ended.then(({ code }) =>
      reject(new Error(`run.sh ended (${code}) before the app ran:\n${output}`)),
    );
  });
  // Ctrl+C in a terminal: SIGINT to the script's process group, while the
  // script still runs (a group that has ended is no longer there).
  const interrupt = () => {
    if (child.exitCode === null && child.signalCode === null) process.kill(-child.pid, "SIGINT");
  };
  return { child, ready, ended, interrupt, console: () => output };
}

for (const build of BUILDS) {
  describe(build.toolkit, () => {
    test("on a virtual display the session services write to a log file, the app to the console", async () => {
      // GLib's debug output on: every GLib program of the session then talks,
      // the services as much as the app.
      const mark = `ORVALIS_RUN_MARK=${randomUUID()}`;
      const run = startWithoutDisplay(
        {
          G_MESSAGES_DEBUG: "all",
          ORVALIS_RUN_MARK: mark.split("=")[1],
        },
        build.release,
      );
      let ran;
      try {
        await run.ready;
        ran = processesMarked(mark).map(executable);
      } finally {
        run.interrupt();
        await run.ended;
      }
      // The sandboxed engine processes end with their parent, a moment after it.
      const left = await settle(
        () => processesMarked(mark),
        (pids) => pids.length === 0,
      );
      assert.deepEqual(left.map(commandLine), [], "nothing the script started outlives it");
      assert.ok(ran.includes(fs.realpathSync(build.release)), `${build.release} ran: ${ran}`);
      const printed = run.console();
      const logPath = printed.match(/session services' messages go to (\S+)/)?.[1];
      assert.ok(logPath, `the script names the log file:\n${printed}`);
      const log = fs.readFileSync(logPath, "utf8");

      // The bus daemon and what it activates (portal, accessibility registry).
      for (const service of [/dbus-daemon\[/, /xdg-desktop-portal/, /SpiRegistry|at-spi/]) {
        assert.match(log, service, `the log holds ${service}`);
        assert.doesNotMatch(printed, service, `the console does not show ${service}`);
      }
      assert.match(
        printed,
        /\(io\.orvalis\.Orvalis:\d+\): /,
        "the app's own messages stay on the console",
      );
      assert.match(printed, /screenshot of the window: \S+run\.png/);
    });
  });
}

// A window titled as the app's that never shows a page (an empty GTK
// window stands in for the app): the script must not say the app runs.
test("a window that shows no page: the script says so, stops everything and ends with a non-zero status", async () => {
  const mark = `ORVALIS_RUN_MARK=${randomUUID()}`;
  // The script's bound shortened: what is checked is that it gives up.
  const run = startWithoutDisplay(
    { ORVALIS_RUN_MARK: mark.split("=")[1], ORVALIS_RUN_PAGE_WAIT: "3" },
    PLAIN_WINDOW,
  );
  run.ready.catch(() => {}); // it is expected to end without running
  let code;
  try {
    ({ code } = await within(run.ended, "run-app.sh to give up on the page", 120_000));
  } finally {
    // A script that waits on is stopped as Ctrl+C would.
    run.interrupt();
  }
  const printed = run.console();
  assert.notEqual(code, 0, printed);
  assert.match(printed, /^run: the window showed no page within 3 s; stopping$/m);
  assert.doesNotMatch(printed, /the app is running/);
  const left = await settle(
    () => processesMarked(mark),
    (pids) => pids.length === 0,
  );
  assert.deepEqual(left.map(commandLine), [], "nothing the script started outlives it");
});
