// The two export buttons in Chromium: each click is one download with the
// file name and the exact bytes the user is to receive.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { test } from "node:test";
import { EXPORTS, keyedRecords, readCsv } from "../lib/csv.mjs";
import { readScreen, screenById } from "../lib/screens.mjs";
import { pageForFile } from "../lib/chromium.mjs";

const { app } = pageForFile(undefined, { acceptDownloads: true });

// Clicks the button and returns the download it starts: name and bytes.
async function clickDownload(button) {
  const [download] = await Promise.all([app.page.waitForEvent("download"), button.click()]);
  assert.equal(await download.failure(), null);
  return { name: download.suggestedFilename(), bytes: await readFile(await download.path()) };
}

for (const expected of EXPORTS) {
  test(`"${expected.buttonText}" downloads ${expected.fileName} with its exact bytes, the same on every click`, async () => {
    const screen = screenById(expected.screen);
    await app.page.getByRole("button", { name: screen.label, exact: true }).click();
    const button = app.page.getByRole("button", { name: expected.button, exact: true });
    assert.equal(await button.textContent(), expected.buttonText);
    const shownBefore = await app.page.evaluate(readScreen);

    const first = await clickDownload(button);
    const second = await clickDownload(button);
    for (const got of [first, second]) {
      assert.equal(got.name, expected.fileName);
      assert.equal(got.bytes.length, expected.size);
      assert.ok(
        got.bytes.equals(expected.bytes),
        `bytes of ${got.name}:\n${got.bytes.toString("utf8")}`,
      );
    }
    assert.deepEqual(keyedRecords(readCsv(first.bytes.toString("utf8"))), expected.records);
    assert.deepEqual(await app.page.evaluate(readScreen), shownBefore);
    assert.deepEqual(await app.problems(), []);
  });
}

// The reader the export tests rely on must tell a good file from a damaged
// one, or a lost quote could read back as the right records.
test("the test's CSV reader: quoted fields, doubled quotes, commas and line feeds inside quotes", () => {
  const cases = [
    [
      'a,b\n"1","2"',
      [
        ["a", "b"],
        ["1", "2"],
      ],
    ],
    ['h\n"say ""hi"""', [["h"], ['say "hi"']]],
    [
      'h,i\n"x, y","line\nbreak"',
      [
        ["h", "i"],
        ["x, y", "line\nbreak"],
      ],
    ],
    ['h\n""', [["h"], [""]]],
    ["h\nplain", [["h"], ["plain"]]],
    ["h\n", [["h"], [""]]],
    ['h\r\n"1"', [["h\r"], ["1"]]],
  ];
  for (const [text, records] of cases)
    assert.deepEqual(readCsv(text), records, JSON.stringify(text));
  for (const damaged of ['h\n"open', 'h\n"a"b', 'h\na"b']) {
    assert.throws(() => readCsv(damaged), /CSV:/, JSON.stringify(damaged));
  }
  assert.throws(() => keyedRecords([["a", "b"], ["1"]]), /1 fields under 2 columns/);
});
