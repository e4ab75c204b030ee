// A download started by the page lands in the user's Download folder under
// the page's name, and never replaces a file that is already there.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { launchApp, waitFor } from "./lib/app.mjs";
import { startDownload } from "./lib/page.mjs";

let app;
before(async () => (app = await launchApp()));
after(async () => app?.close());

function contentOf(file) {
  return fs.existsSync(file) ? fs.readFileSync(file, "utf8") : undefined;
}

async function landed(file, text) {
  await waitFor(`${path.basename(file)} to be saved`, () => contentOf(file) === text);
}

test("a second download of the same name is saved beside the first", async () => {
  const first = 'ticker,note\r\nAAPL,"buy, hold"\r\nMSFT,Zürich €\r\n';
  const second = "ticker\r\nNVDA\r\n";
  await startDownload(app.session, "probe.csv", first);
  await landed(path.join(app.downloads, "probe.csv"), first);
  await startDownload(app.session, "probe.csv", second);
  await landed(path.join(app.downloads, "probe (1).csv"), second);
  assert.equal(contentOf(path.join(app.downloads, "probe.csv")), first);
  assert.deepEqual(fs.readdirSync(app.downloads).sort(), ["probe (1).csv", "probe.csv"]);
});

test("a name with folders is saved by its last part inside the Download folder", async () => {
  await startDownload(app.session, "../escape.csv", "x\r\n");
  await landed(path.join(app.downloads, "escape.csv"), "x\r\n");
  assert.equal(fs.existsSync(path.join(app.home, "escape.csv")), false);
});
