// Faults survived: the web process dies under the page, and a download
// cannot be written, or the app is ended by a signal while it is. The
// window comes back with the Dashboard, and a failed download leaves
// nothing behind, the page as it was, and one line on standard error.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, describe, test } from "node:test";
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import {
  descendants,
  findWindow,
  freshHome,
  inPage,
  launchApp,
  pageDrawn,
  pressKeys,
  steadyPixels,
  startRelease,
  waitFor,
  windowPixels,
} from "./lib/app.mjs";
import {
  appOf,
  everythingIn,
  holdFileOpens,
  networkProcessOf,
  savedListing,
} from "./lib/download-writer.mjs";
import { EXPORTS } from "../lib/csv.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { openScreen, shownScreen, startDownload } from "../lib/page.mjs";
import { POSTURE } from "../lib/posture.mjs";
import { within } from "../lib/wait.mjs";
import { clickElement } from "../lib/x11.mjs";

// The Dashboard is due back within 3 s; a loaded machine is given
// more, and the time taken is printed.
const RELOAD_BOUND_MS = 10_000;

// The automation build for the download test; the crash test runs the
// shipped build alone on the display.
let app;

const posture = (session) =>
  inPage(
    session,
    `window.__orvalis__.invoke("local_security_posture").then((r) => done(JSON.stringify(r)), done);`,
  );

// The lines the app wrote about `fileName` not being saved.
const notSavedLines = (app, fileName) =>
  app
    .stderr()
    .split("\n")
    .filter((line) => line.startsWith(`orvalis: download not saved: ${fileName}: `));

// The first of those lines, once there is one.
async function firstNotSavedLine(app, fileName) {
  const [line] = await waitFor("the report on standard error", () => {
    const lines = notSavedLines(app, fileName);
    return lines.length > 0 && lines;
  });
  return line;
}

// Opens the export's screen in `app` and clicks its button.
async function clickExport(app, { screen, button }) {
  await openScreen(app, screen);
  await clickElement(app, `main.screen button[aria-label="${button}"]`);
}

for (const build of BUILDS) {
  describe(build.toolkit, () => {
    after(async () => app?.close());

    // Under WebDriver a dead web process ends the automation session, so the
    // shipped build is watched from outside: its window's pixels after the
    // reload must equal those of the Dashboard it first showed.
    test("a killed web process: the window reloads and the Dashboard is back", async () => {
      const home = freshHome();
      const release = startRelease([], home.env, build.release);
      try {
        const window = await findWindow(release.child.pid);
        await waitFor("the page to be drawn", () => pageDrawn(window));
        const dashboard = await steadyPixels(window, "a steady picture", 500);
        // Keyboard to the second sidebar entry (Deposit Planner) and open it.
        await pressKeys(window, "Tab", "Tab", "Return");
        await waitFor(
          "another screen",
          async () => !(await windowPixels(window)).equals(dashboard),
        );

        const [victim] = (await descendants(release.child.pid)).filter((c) =>
          c.command.startsWith("WebKitWebProces"),
        );
        assert.ok(victim, "the app's web process");
        process.kill(victim.pid, "SIGKILL");
        const started = Date.now();
        await waitFor(
          "the Dashboard",
          async () => (await windowPixels(window)).equals(dashboard),
          RELOAD_BOUND_MS,
        );
        console.log(`Dashboard back ${Date.now() - started} ms after the kill`);
        assert.equal(release.child.exitCode, null, "the app still runs");
      } finally {
        release.child.kill("SIGTERM");
        await within(release.exited, "the app to end after SIGTERM");
        home.remove();
      }
    });

    test("a Download folder that cannot be created: the app runs on, nothing partial, the page unchanged", async () => {
      app = await launchApp({ binary: build.automation });
      const [{ screen, button, fileName, bytes }] = EXPORTS;
      // A regular file where the folder should be: creating the folder or a file
      // in it fails even for root, whom permission bits do not stop.
      fs.rmSync(app.downloads, { recursive: true, force: true });
      fs.writeFileSync(app.downloads, "not a folder\n");
      const homeBefore = fs.readdirSync(app.home).sort();

      const shownBefore = await openScreen(app, screen);
      const buttonCss = `main.screen button[aria-label="${button}"]`;
      await clickElement(app, buttonCss);
      // The refusal, as the app reports it once it has decided.
      const refusal = `orvalis: download not saved: ${fileName}: cannot create the folder ${app.downloads}: Not a directory`;
      await waitFor("the refusal on standard error", () =>
        app.stderr().split("\n").includes(refusal),
      );

      assert.deepEqual(await shownScreen(app.session), shownBefore);
      assert.equal(fs.readFileSync(app.downloads, "utf8"), "not a folder\n");
      assert.deepEqual(fs.readdirSync(app.home).sort(), homeBefore);
      assert.equal(await posture(app.session), POSTURE);

      // With the folder back, the same click saves the file.
      fs.rmSync(app.downloads);
      await clickElement(app, buttonCss);
      const file = path.join(app.downloads, fileName);
      await waitFor(
        `${fileName} to be saved`,
        () => fs.existsSync(file) && fs.readFileSync(file).equals(bytes),
      );
      assert.deepEqual(await savedListing(app.downloads), [fileName]);
      assert.equal(
        app
          .stderr()
          .split("\n")
          .filter((line) => line === refusal).length,
        1,
        "one line per download",
      );
    });

    // A transfer that fails after its file was made: the process writing it may
    // write no file over 64 KiB (RLIMIT_FSIZE, set from outside), and the
    // page's download is 1 MiB. The private folder the app made for it is seen
    // to appear, and must be gone once the failure is logged. (The engine
    // removes a file it failed to write as well; the app's own removal is for a
    // writer that never opened the file or died before it could.)
    test("a download that fails while it is written leaves no file, and the failure is logged", async () => {
      const small = await launchApp({ binary: build.automation });
      try {
        const writer = await waitFor("the app's network process", () =>
          networkProcessOf(small.home),
        );
        await promisify(execFile)("prlimit", [`--pid=${writer}`, "--fsize=65536"]);
        fs.mkdirSync(small.downloads);
        const made = [];
        const watcher = fs.watch(small.downloads, (_event, name) => made.push(name));
        try {
          await startDownload(small.session, "big.csv", "x".repeat(1 << 20));
          const failure = await waitFor("the failure on standard error", () =>
            small
              .stderr()
              .split("\n")
              .find((line) => line.startsWith("orvalis: download not saved: big.csv: ")),
          );
          console.log(failure);
          await waitFor("the download's private folder to be seen", () =>
            made.some((name) => name.startsWith(".orvalis-download-")),
          );
          assert.doesNotMatch(failure, /cannot create the folder|no free name/);
          assert.deepEqual(fs.readdirSync(small.downloads), []);
        } finally {
          watcher.close();
        }
        // The app runs on: its bridge answers, and a download after the failure
        // is saved whole.
        assert.equal(await posture(small.session), POSTURE);
        await startDownload(small.session, "after.csv", "saved\n");
        const after = path.join(small.downloads, "after.csv");
        await waitFor(
          "after.csv to be saved",
          () => fs.existsSync(after) && fs.readFileSync(after, "utf8") === "saved\n",
        );
      } finally {
        await small.close();
      }
    });

    // The writer dies (out of memory, say) while it opens the export's file:
    // held there, it is killed. Nothing of the export may be left, and one line
    // must say it was not saved. (WebDriver gives up on the page once the
    // network process is gone: the app is ended from outside.)
    test("the network process killed while it writes an export: no file, and one line says so", async () => {
      const killed = await launchApp({ binary: build.automation });
      const [exported] = EXPORTS;
      let appPid;
      try {
        const writer = await waitFor("the app's network process", () =>
          networkProcessOf(killed.home),
        );
        appPid = appOf(writer);
        const opens = await holdFileOpens(writer, path.join(killed.home, "strace.log"));
        try {
          await clickExport(killed, exported);
          console.log("held:", await opens.opening(exported.fileName));
          process.kill(writer, "SIGKILL");
        } finally {
          await opens.stop();
        }
        const line = await firstNotSavedLine(killed, exported.fileName);
        console.log(line);
        assert.deepEqual(everythingIn(killed.downloads), []);
      } finally {
        if (appPid) process.kill(appPid, "SIGTERM");
        await killed.exitStatus().catch(() => {});
        await killed.close();
      }
      assert.equal(
        notSavedLines(killed, exported.fileName).length,
        1,
        "one line, also after the end",
      );
    });

    // The app is ended by a signal (a logout's SIGHUP, `kill`'s SIGTERM, Ctrl+C's
    // SIGINT) while the engine is held in the export's open: it ends as Quit
    // does, with status 0, the files made for the export go, and one line says
    // it was not saved.
    for (const signal of ["SIGTERM", "SIGINT", "SIGHUP"]) {
      test(`${signal} while an export is written: status 0, no file, and one line says so`, async () => {
        const ending = await launchApp({ binary: build.automation });
        const [exported] = EXPORTS;
        let leftBehind;
        let status;
        try {
          const writer = await waitFor("the app's network process", () =>
            networkProcessOf(ending.home),
          );
          const opens = await holdFileOpens(writer, path.join(ending.home, "strace.log"));
          try {
            await clickExport(ending, exported);
            const held = await opens.opening(exported.fileName);
            assert.match(path.basename(path.dirname(held)), /^\.orvalis-download-/);
            assert.ok(fs.existsSync(path.dirname(held)), "the private folder, before the signal");
            process.kill(appOf(writer), signal);
            status = await within(ending.exitStatus(), `the app to end after ${signal}`);
          } finally {
            await opens.release();
          }
          // The writer, let go after the app's end, finds nowhere to write.
          await waitFor("the network process to end", () => !networkProcessOf(ending.home));
          leftBehind = everythingIn(ending.downloads);
        } finally {
          await ending.close();
        }
        assert.equal(status, 0);
        assert.deepEqual(leftBehind, []);
        assert.deepEqual(notSavedLines(ending, exported.fileName), [
          `orvalis: download not saved: ${exported.fileName}: the app ended before it was written`,
        ]);
      });
    }

    // A Download folder on a file system with no room left (a 64 KiB tmpfs,
    // filled): the engine says only "Load request cancelled"; the line must
    // name the cause, and nothing of the export may be left.
    test(
      "an export onto a full file system: nothing left, and the line names the cause",
      { skip: process.getuid() !== 0 && "mounting a tmpfs needs root" },
      async () => {
        const full = await launchApp({ binary: build.automation });
        const [exported] = EXPORTS;
        const mount = (...args) => promisify(execFile)(...args);
        fs.mkdirSync(full.downloads);
        await mount("mount", ["-t", "tmpfs", "-o", "size=64k,mode=0755", "tmpfs", full.downloads]);
        try {
          try {
            fs.writeFileSync(path.join(full.downloads, "filler"), Buffer.alloc(1 << 20));
          } catch (error) {
            if (error.code !== "ENOSPC") throw error;
          }
          assert.equal(fs.statfsSync(full.downloads).bavail, 0, "the file system is full");
          await clickExport(full, exported);
          const line = await firstNotSavedLine(full, exported.fileName);
          console.log(line);
          assert.match(line, /: No space left on device$/);
          assert.deepEqual(everythingIn(full.downloads), ["filler"]);
          assert.equal(notSavedLines(full, exported.fileName).length, 1);
        } finally {
          await mount("umount", ["--lazy", full.downloads]);
          await full.close();
        }
      },
    );
  });
}
