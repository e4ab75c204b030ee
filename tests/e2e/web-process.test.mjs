// The shipped build's web process, on each toolkit: sandboxed, and replaced
// when it dies so the window does not stay blank.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { after, before, describe, test } from "node:test";
import {
  descendants,
  findWindow,
  freshHome,
  pageDrawn,
  pressKeys,
  startRelease,
  waitFor,
} from "./lib/app.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { within } from "../lib/wait.mjs";
import { xdotool } from "../lib/x11.mjs";

const run = promisify(execFile);
// The background of the active sidebar entry (and of a hovered one).
const ACTIVE_ENTRY = [0x26, 0x34, 0x3b];
// A column of the window inside the sidebar entries, left of their icons.
const ENTRY_COLUMN = 20;

// The release build under test: its HOME, process and window.
let home;
let app;
let window;

const webProcesses = async () =>
  (await descendants(app.child.pid)).filter((child) => child.command.startsWith("WebKitWebProces"));

// The first window row of the active sidebar entry, read from the window's
// pixels; undefined while none is drawn.
async function activeEntryRow() {
  const { stdout } = await run(
    "import",
    ["-window", window, "-crop", `1x860+${ENTRY_COLUMN}+0`, "+repage", "-depth", "8", "txt:-"],
    { maxBuffer: 16 << 20 },
  );
  for (const line of stdout.split("\n")) {
    const match = /^0,(\d+): \((\d+),(\d+),(\d+)/.exec(line);
    if (!match) continue;
    const rgb = match.slice(2, 5).map(Number);
    if (rgb.every((channel, i) => Math.abs(channel - ACTIVE_ENTRY[i]) <= 2))
      return Number(match[1]);
  }
  return undefined;
}

for (const build of BUILDS) {
  describe(build.toolkit, () => {
    before(async () => {
      home = freshHome();
      app = startRelease([], home.env, build.release);
      window = await findWindow(app.child.pid);
      await waitFor("the page to be drawn", () => pageDrawn(window));
      // The pointer away from the sidebar, where it would highlight an entry.
      await xdotool("mousemove", "--window", window, 900, 500);
    });
    after(async () => {
      app.child.kill("SIGTERM");
      await within(app.exited, "the app to end after SIGTERM");
      home.remove();
    });

    test("the page runs in a sandboxed web process", async () => {
      const commands = (await descendants(app.child.pid)).map((child) => child.command);
      assert.ok(commands.includes("bwrap"), commands.join(", "));
      assert.equal((await webProcesses()).length, 1, commands.join(", "));
    });

    // The page is left on the second screen, so that only a new page draws the
    // first entry as the active one again: the last frame of the dead process
    // still on screen cannot pass for it.
    test("a killed web process is replaced and the page drawn again", async () => {
      const first = await waitFor("the first entry drawn as active", activeEntryRow);
      // Keyboard to the second sidebar entry, and open it.
      await pressKeys(window, "Tab", "Tab", "Return");
      await waitFor(
        "the second entry drawn as active",
        async () => (await activeEntryRow()) > first,
      );
      const [victim] = await webProcesses();
      process.kill(victim.pid, "SIGKILL");
      await waitFor("a new web process", async () =>
        (await webProcesses()).some((child) => child.pid !== victim.pid),
      );
      await waitFor(
        "the new page drawn, its first entry active",
        async () => (await activeEntryRow()) === first,
      );
    });
  });
}
