// A second `orvalis` started while one runs is an app of its own (the
// application is not unique): two processes under the same session bus and
// the same HOME, each with its window working. Exports from both at once
// land in the one Download folder under distinct names, each with the
// export's exact bytes.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { promisify } from "node:util";
import { freshHome, launchApp, waitFor, windowPid } from "./lib/app.mjs";
import { EXPORTS } from "../lib/csv.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { openScreen, shownScreen } from "../lib/page.mjs";
import { screenById } from "../lib/screens.mjs";
import { clickElement } from "../lib/x11.mjs";

const run = promisify(execFile);

// The two apps of the build under test, and the HOME they share.
let home;
const apps = [];

// The visible windows titled Orvalis on the display.
async function orvalisWindows() {
  const { stdout } = await run("xdotool", ["search", "--onlyvisible", "--name", "^Orvalis$"]);
  return stdout.trim().split("\n").filter(Boolean);
}

for (const build of BUILDS) {
  describe(build.toolkit, () => {
    before(async () => {
      home = freshHome();
      const start = () => launchApp({ binary: build.automation, env: { HOME: home.home } });
      // One after the other, as a user starts the second while the first runs.
      apps.push(await start());
      try {
        apps.push(await start());
      } catch (error) {
        throw new Error(`a second orvalis did not run as an app of its own: ${error.message}`, {
          cause: error,
        });
      }
    });
    after(async () => {
      for (const app of apps.splice(0)) await app.close();
      home?.remove();
    });

    test("two processes, two windows, each showing the screens its user opens", async () => {
      const windows = await waitFor("two windows", async () => {
        const found = await orvalisWindows();
        return found.length === 2 && found;
      });
      const pids = await Promise.all(windows.map(windowPid));
      assert.equal(new Set(pids).size, 2, `windows of ${pids.join(" and ")}`);

      // Each window is driven on its own: a screen opened in one leaves the
      // other as it was.
      const [first, second] = apps;
      assert.equal((await openScreen(first, "risk")).title, screenById("risk").title);
      assert.equal((await shownScreen(second.session)).title, screenById("dashboard").title);
      assert.equal((await openScreen(second, "settings")).title, screenById("settings").title);
      assert.equal((await shownScreen(first.session)).title, screenById("risk").title);
    });

    test("exports from both at once land side by side with distinct names and exact bytes", async () => {
      const [{ screen, button, fileName, bytes }] = EXPORTS;
      const copy = fileName.replace(/\.csv$/, " (1).csv");
      const folder = path.join(home.home, "Downloads");
      for (const app of apps) await openScreen(app, screen);
      // One click after the other, as fast as the one pointer allows.
      for (const app of apps) await clickElement(app, `main.screen button[aria-label="${button}"]`);

      // The saved files only: whatever the app keeps while it writes is not
      // the user's to see once both are saved.
      const saved = () =>
        fs.existsSync(folder)
          ? fs
              .readdirSync(folder, { withFileTypes: true })
              .filter((entry) => entry.isFile())
              .map((entry) => entry.name)
              .sort()
          : [];
      const holds = (name) => {
        const file = path.join(folder, name);
        return fs.existsSync(file) && fs.readFileSync(file).equals(bytes);
      };
      await waitFor("both exports to be saved", () => holds(fileName) && holds(copy)).catch(
        () => {},
      );
      assert.deepEqual(saved(), [copy, fileName].sort());
      for (const name of [fileName, copy]) {
        assert.ok(
          holds(name),
          `${name} holds:\n${fs.readFileSync(path.join(folder, name), "utf8")}`,
        );
      }
    });
  });
}
