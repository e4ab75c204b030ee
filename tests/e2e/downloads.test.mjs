// A download started by the page lands in the user's Download folder under
// the page's name, and never replaces a file that is already there.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { launchApp, waitFor } from "./lib/app.mjs";

let app;
before(async () => (app = await launchApp()));
after(async () => app?.close());

// Starts the download the way the page's exports do: an anchor with a
// download name on an object URL, clicked and revoked at once.
function download(name, text) {
  return app.session.execute(
    `const url = URL.createObjectURL(new Blob([arguments[1]], { type: "text/csv;charset=utf-8" }));
     const anchor = document.createElement("a");
     anchor.href = url;
     anchor.download = arguments[0];
     document.body.append(anchor);
     anchor.click();
     anchor.remove();
     URL.revokeObjectURL(url);`,
    [name, text],
  );
}

function contentOf(file) {
  return fs.existsSync(file) ? fs.readFileSync(file, "utf8") : undefined;
}

async function landed(file, text) {
  await waitFor(`${path.basename(file)} to be saved`, () => contentOf(file) === text);
}

test("a second download of the same name is saved beside the first", async () => {
  const first = 'ticker,note\r\nAAPL,"buy, hold"\r\nMSFT,Zürich €\r\n';
  const second = "ticker\r\nNVDA\r\n";
  await download("probe.csv", first);
  await landed(path.join(app.downloads, "probe.csv"), first);
  await download("probe.csv", second);
  await landed(path.join(app.downloads, "probe (1).csv"), second);
  assert.equal(contentOf(path.join(app.downloads, "probe.csv")), first);
  assert.deepEqual(fs.readdirSync(app.downloads).sort(), ["probe (1).csv", "probe.csv"]);
});

test("a name with folders is saved by its last part inside the Download folder", async () => {
  await download("../escape.csv", "x\r\n");
  await landed(path.join(app.downloads, "escape.csv"), "x\r\n");
  assert.equal(fs.existsSync(path.join(app.home, "escape.csv")), false);
});
