// The two CSV exports on the real app, from a real click to the bytes in the
// Download folder of a fresh HOME, read back with the tests' own CSV reader.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { before, test } from "node:test";
import { launchApp, waitFor } from "./lib/app.mjs";
import { EXPORTS, keyedRecords, readCsv } from "../lib/csv.mjs";
import { forEachBuild } from "../lib/builds.mjs";
import { openScreen, problems, shownScreen, watchProblems } from "../lib/page.mjs";
import { clickElement } from "../lib/x11.mjs";

const [RECOMMENDATIONS, TICKETS] = EXPORTS;
const bytesOf = (file) => (fs.existsSync(file) ? fs.readFileSync(file) : undefined);
const listing = (app) => (fs.existsSync(app.downloads) ? fs.readdirSync(app.downloads).sort() : []);

// Each test starts from an empty Download folder, whatever an earlier test
// saved, and ends without a page error or policy violation.
function emptyDownloads(app) {
  for (const name of listing(app)) fs.rmSync(path.join(app.downloads, name), { force: true });
}
const noProblems = async (app) => assert.deepEqual(await problems(app.session), []);

// Waits, within a bound, until the folder holds exactly `names` and `file`
// holds `bytes`; then checks both, so a miss reports what is there.
async function landed(app, name, bytes, names) {
  const file = path.join(app.downloads, name);
  const done = () =>
    listing(app).join("|") === names.join("|") && bytes.equals(bytesOf(file) ?? Buffer.alloc(0));
  await waitFor(`${name} to be saved`, done).catch(() => {});
  assert.deepEqual(listing(app), names);
  const saved = bytesOf(file);
  assert.equal(saved.length, bytes.length, name);
  assert.ok(saved.equals(bytes), `${name} holds:\n${saved.toString("utf8")}`);
  return file;
}

// Opens the export's screen and clicks its button; the screen must look the
// same afterwards.
async function exportFrom(app, { screen, button, buttonText }, then) {
  const shown = await openScreen(app, screen);
  const css = `main.screen .screen-title button[aria-label="${button}"]`;
  assert.equal(await app.session.text(await app.session.findElement(css)), buttonText);
  await clickElement(app, css);
  await then();
  assert.deepEqual(await shownScreen(app.session), shown);
}

forEachBuild(
  (build) => launchApp({ binary: build.automation }),
  (build, app) => {
    before(() => watchProblems(app.session));

    test(`"Export CSV" saves ${RECOMMENDATIONS.fileName}; a second click saves a copy beside it`, async () => {
      emptyDownloads(app);
      const { fileName, bytes } = RECOMMENDATIONS;
      const copy = fileName.replace(/\.csv$/, " (1).csv");
      let first;
      let before;
      await exportFrom(app, RECOMMENDATIONS, async () => {
        first = await landed(app, fileName, bytes, [fileName]);
        before = fs.statSync(first);
      });
      const shown = await shownScreen(app.session);
      await clickElement(app, `button[aria-label="${RECOMMENDATIONS.button}"]`);
      await landed(app, copy, bytes, [copy, fileName]);
      const after = fs.statSync(first);
      assert.deepEqual(
        [after.mtimeMs, after.size, after.ino],
        [before.mtimeMs, before.size, before.ino],
      );
      assert.ok(bytesOf(first).equals(bytes));
      assert.deepEqual(await shownScreen(app.session), shown);
      await noProblems(app);
    });

    test(`"Export Tickets" saves ${TICKETS.fileName}`, async () => {
      emptyDownloads(app);
      await exportFrom(app, TICKETS, () =>
        landed(app, TICKETS.fileName, TICKETS.bytes, [TICKETS.fileName]),
      );
      await noProblems(app);
    });

    test("both saved files read back as a header and two records carrying the datasets", async () => {
      emptyDownloads(app);
      await exportFrom(app, RECOMMENDATIONS, () =>
        landed(app, RECOMMENDATIONS.fileName, RECOMMENDATIONS.bytes, [RECOMMENDATIONS.fileName]),
      );
      const both = EXPORTS.map((e) => e.fileName).sort();
      await exportFrom(app, TICKETS, () => landed(app, TICKETS.fileName, TICKETS.bytes, both));
      for (const { fileName, columns, records } of EXPORTS) {
        const read = readCsv(fs.readFileSync(path.join(app.downloads, fileName), "utf8"));
        assert.equal(read.length, 3, fileName);
        assert.deepEqual(read[0], columns, fileName);
        assert.deepEqual(keyedRecords(read), records, fileName);
      }
      await noProblems(app);
    });
  },
);
