// A download started by the page lands in the user's Download folder under
// the page's name, and never replaces a file that is already there; one the
// page does not make from its own data is refused, and no download is
// dropped without a line on standard error.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { spawn, spawnSync } from "node:child_process";
import os from "node:os";
import { launchApp, waitFor } from "./lib/app.mjs";
import {
  everythingIn,
  holdFileOpens,
  networkProcessOf,
  savedListing,
} from "./lib/download-writer.mjs";
import { EXPORTS } from "../lib/csv.mjs";
import { forEachBuild } from "../lib/builds.mjs";
import { openScreen, startDownload } from "../lib/page.mjs";
import { clickElement } from "../lib/x11.mjs";

// The text of a saved file; nothing for a name that is not (or no longer)
// a file, such as the app's private folder of a download still being written.
function contentOf(file) {
  try {
    return fs.statSync(file).isFile() ? fs.readFileSync(file, "utf8") : undefined;
  } catch (error) {
    if (error.code === "ENOENT") return undefined;
    throw error;
  }
}

async function landed(file, text) {
  await waitFor(`${path.basename(file)} to be saved`, () => contentOf(file) === text);
}

// The app's standard error as lines.
const errorLines = (app) => app.stderr().split("\n");

// Downloads the app's own page does not make from its own data, started
// from the page's world through WebDriver. One that reaches the download
// stage is cancelled there before anything is written, with one line saying
// so; one whose address the window may not show at all (a data: URL) is
// ignored by the navigation rule before it can become a download.
const OWN_PAGE_ADDRESS = {
  what: "a plain address of the app's own origin",
  start: `const a = document.createElement("a");
          a.href = "/index.html"; a.download = "page.csv";
          document.body.append(a); a.click(); a.remove();`,
  name: /orvalis:\/\/localhost\/index\.html/,
};
const FOREIGN = [
  OWN_PAGE_ADDRESS,
  {
    what: "the app's own stylesheet under a download name",
    start: `const a = document.createElement("a");
            a.href = document.querySelector("link[rel=stylesheet]").href; a.download = "style.csv";
            document.body.append(a); a.click(); a.remove();`,
    name: /orvalis:\/\/localhost\/assets\/[^:]+\.css/,
  },
];

const refusalOf = (name) =>
  new RegExp(`^orvalis: download not saved: ${name.source}: not made by the app's own page$`);

// The saved copies of an export: "name.csv", "name (1).csv", ...
const copiesOf = (fileName, count) =>
  Array.from({ length: count }, (_, n) =>
    n === 0 ? fileName : fileName.replace(".csv", ` (${n}).csv`),
  );

// A test's app of its own (launchApp's `options`), given to `use` and
// closed once `use` is done, whatever its outcome.
async function withOwnApp(options, use) {
  const own = await launchApp(options);
  try {
    return await use(own);
  } finally {
    await own.close();
  }
}

forEachBuild(
  (build) => launchApp({ binary: build.automation }),
  (build, app) => {
    test("a second download of the same name is saved beside the first", async () => {
      // An empty Download folder, whatever the tests before this one saved.
      fs.rmSync(app.downloads, { recursive: true, force: true });
      const first = 'ticker,note\r\nAAPL,"buy, hold"\r\nMSFT,Zürich €\r\n';
      const second = "ticker\r\nNVDA\r\n";
      await startDownload(app.session, "probe.csv", first);
      await landed(path.join(app.downloads, "probe.csv"), first);
      await startDownload(app.session, "probe.csv", second);
      await landed(path.join(app.downloads, "probe (1).csv"), second);
      assert.equal(contentOf(path.join(app.downloads, "probe.csv")), first);
      assert.deepEqual(await savedListing(app.downloads), ["probe (1).csv", "probe.csv"]);
    });

    test("a name with folders is saved by its last part inside the Download folder", async () => {
      await startDownload(app.session, "../escape.csv", "x\r\n");
      await landed(path.join(app.downloads, "escape.csv"), "x\r\n");
      assert.equal(fs.existsSync(path.join(app.home, "escape.csv")), false);
    });

    test("downloads not made by the app's own page are refused, logged, and leave nothing on disk", async () => {
      for (const { what, start, name } of FOREIGN) {
        const before = everythingIn(app.downloads);
        const linesBefore = errorLines(app).length - 1;
        await app.session.execute(start);
        const reported = () =>
          errorLines(app)
            .slice(linesBefore)
            .filter((line) => line.startsWith("orvalis: "));
        await waitFor(`the refusal of ${what}`, () =>
          reported().some((line) => refusalOf(name).test(line)),
        );
        assert.equal(reported().length, 1, `${what}: one line: ${reported().join(" | ")}`);
        assert.deepEqual(everythingIn(app.downloads), before, what);
      }
    });

    test("a data: URL under a download name never becomes a download", async () => {
      const before = everythingIn(app.downloads);
      const linesBefore = errorLines(app).length - 1;
      await app.session.execute(`const a = document.createElement("a");
        a.href = "data:text/csv,foreign,data"; a.download = "data.csv";
        document.body.append(a); a.click(); a.remove();`);
      // The page's next download is decided after the data: URL was: once its
      // refusal is reported, the data: URL has had its answer too.
      await app.session.execute(OWN_PAGE_ADDRESS.start);
      const reported = () =>
        errorLines(app)
          .slice(linesBefore)
          .filter((line) => line.startsWith("orvalis: "));
      await waitFor("the refusal of the download after it", () =>
        reported().some((line) => refusalOf(OWN_PAGE_ADDRESS.name).test(line)),
      );
      assert.deepEqual(
        reported().filter((line) => line.includes("data:")),
        [],
      );
      assert.deepEqual(everythingIn(app.downloads), before);
      assert.equal(
        await app.session.execute("return location.href"),
        "orvalis://localhost/index.html",
      );
    });

    // 250 bytes of name: the second download's " (1)" would make 259, over the
    // 255 bytes a file name may have here. Both are saved, cut short, with
    // their extension; a name of two-byte characters after one one-byte
    // character is cut between two of them, whatever byte count it is cut at.
    test("two downloads of a long name are both saved, within the name limit and with their extension", async () => {
      const NAME_MAX = 255;
      const cases = [
        { stem: "a".repeat(246), extension: ".csv" },
        { stem: "a" + "é".repeat(200), extension: ".csv" },
      ];
      for (const { stem, extension } of cases) {
        const before = new Set(everythingIn(app.downloads));
        const texts = ["first\n", "second\n"];
        for (const text of texts) await startDownload(app.session, stem + extension, text);
        const saved = await waitFor("both files", () => {
          const added = everythingIn(app.downloads).filter((file) => !before.has(file));
          return (
            added.length === 2 &&
            added.every((file) => contentOf(path.join(app.downloads, file))?.length) &&
            added
          );
        });
        const [first, second] = saved.sort((x, y) => x.length - y.length);
        const savedStem = first.slice(0, -extension.length);
        assert.deepEqual(
          saved.map((file) => contentOf(path.join(app.downloads, file))).sort(),
          texts,
        );
        assert.equal(first, savedStem + extension);
        assert.equal(second, `${savedStem} (1)${extension}`);
        assert.ok(
          stem.startsWith(savedStem) && savedStem.length > 0,
          `${first} is a start of the name`,
        );
        // The names as bytes on disk: well-formed UTF-8 (a fatal decoder
        // throws otherwise), each within the limit.
        const names = fs
          .readdirSync(app.downloads, { encoding: "buffer" })
          .map((bytes) => ({
            bytes: bytes.length,
            name: new TextDecoder("utf-8", { fatal: true }).decode(bytes),
          }))
          .filter(({ name }) => saved.includes(name));
        assert.equal(names.length, 2);
        for (const { bytes, name } of names)
          assert.ok(bytes <= NAME_MAX, `${name}: ${bytes} bytes`);
      }
    });

    // The Download folder the desktop names in ~/.config/user-dirs.dirs, not
    // yet made, is where an export goes; ~/Downloads stays untouched.
    test("an export lands in the Download folder named in user-dirs.dirs, made for it", async () => {
      const folderName = "Téléchargements";
      const options = {
        binary: build.automation,
        prepareHome: (home) => {
          fs.mkdirSync(path.join(home, ".config"));
          fs.writeFileSync(
            path.join(home, ".config", "user-dirs.dirs"),
            `XDG_DOWNLOAD_DIR="$HOME/${folderName}"\n`,
          );
        },
      };
      await withOwnApp(options, async (named) => {
        const [{ screen, button, fileName, bytes }] = EXPORTS;
        const folder = path.join(named.home, folderName);
        assert.equal(fs.existsSync(folder), false);
        await openScreen(named, screen);
        await clickElement(named, `main.screen button[aria-label="${button}"]`);
        const file = path.join(folder, fileName);
        await waitFor(
          `${fileName} in ${folderName}`,
          () => fs.existsSync(file) && fs.readFileSync(file).equals(bytes),
        );
        assert.deepEqual(await savedListing(folder), [fileName]);
        assert.equal(fs.existsSync(named.downloads), false, "nothing in ~/Downloads");
      });
    });

    // Ten clicks in one task of the page: each is a download of its own, with
    // a name of its own and the export's exact bytes, and none is reported.
    test("ten clicks of an export in one burst save ten whole files under ten names", async () => {
      await withOwnApp({ binary: build.automation }, async (burst) => {
        const [exported] = EXPORTS;
        await openScreen(burst, exported.screen);
        await burst.session.execute(
          `const button = document.querySelector(arguments[0]);
           for (let i = 0; i < 10; i++) button.click();`,
          [`main.screen button[aria-label="${exported.button}"]`],
        );
        const names = copiesOf(exported.fileName, 10);
        await waitFor("ten whole files", () =>
          names.every((name) => contentOf(path.join(burst.downloads, name)) !== undefined),
        );
        assert.deepEqual(await savedListing(burst.downloads), [...names].sort());
        for (const name of names) {
          assert.ok(fs.readFileSync(path.join(burst.downloads, name)).equals(exported.bytes), name);
        }
        assert.deepEqual(
          burst
            .stderr()
            .split("\n")
            .filter((line) => line.startsWith("orvalis: ")),
          [],
        );
      });
    });

    // Someone with write access to the Download folder puts a link at the
    // export's name while the engine writes it (held at its file open): the
    // link's target must stay as it was, and the export land whole beside it.
    test("a link put at the export's name while it is written is neither followed nor replaced", async () => {
      await withOwnApp({ binary: build.automation }, async (swapped) => {
        const [exported] = EXPORTS;
        const target = path.join(swapped.home, "precious.txt");
        fs.writeFileSync(target, "precious\n");
        fs.mkdirSync(swapped.downloads);
        await openScreen(swapped, exported.screen);
        const writer = await waitFor("the app's network process", () =>
          networkProcessOf(swapped.home),
        );
        const opens = await holdFileOpens(writer, path.join(swapped.home, "strace.log"));
        const finalName = path.join(swapped.downloads, exported.fileName);
        try {
          await clickElement(swapped, `main.screen button[aria-label="${exported.button}"]`);
          await opens.opening(exported.fileName);
          // The link replaces whatever is at the name in one step.
          const link = path.join(swapped.downloads, "link.tmp");
          fs.symlinkSync(target, link);
          fs.renameSync(link, finalName);
        } finally {
          await opens.release();
        }
        const [, saved] = copiesOf(exported.fileName, 2);
        await waitFor(
          `${saved}, or the link's target written`,
          () =>
            contentOf(path.join(swapped.downloads, saved)) !== undefined ||
            contentOf(target) !== "precious\n",
        );
        assert.equal(fs.readFileSync(target, "utf8"), "precious\n", "the link's target");
        assert.equal(fs.readlinkSync(finalName), target);
        assert.ok(fs.readFileSync(path.join(swapped.downloads, saved)).equals(exported.bytes));
        assert.deepEqual(await savedListing(swapped.downloads), [exported.fileName, saved].sort());
      });
    });

    // A run killed outright leaves at most its private folder; the next start
    // removes it, but not the folder of a run still under way (which holds it,
    // as flock(1) does here), nor a user's look-alike name.
    test("a start removes the private folders of runs that have ended, and only those", async () => {
      const dead = ".orvalis-download-999999-dead01";
      const alive = ".orvalis-download-999998-alive1";
      const usersOwn = ".orvalis-download-notes";
      const partial = "orvalis-recommendations.csv";
      // The live run's folder is held before the app starts, and moved into
      // its Download folder with the hold kept.
      const staging = fs.mkdtempSync(path.join(os.tmpdir(), "orvalis-held-"));
      fs.mkdirSync(path.join(staging, alive), { mode: 0o700 });
      fs.writeFileSync(path.join(staging, alive, partial), "action,ti");
      const holder = spawn("flock", ["--exclusive", path.join(staging, alive), "sleep", "3600"], {
        stdio: "ignore",
      });
      const held = (folder) => spawnSync("flock", ["--nonblock", folder, "true"]).status === 1;
      let app;
      try {
        await waitFor("the live run's hold", () => held(path.join(staging, alive)));
        app = await launchApp({
          binary: build.automation,
          prepareHome: (home) => {
            const downloads = path.join(home, "Downloads");
            for (const name of [dead, usersOwn]) {
              fs.mkdirSync(path.join(downloads, name), { recursive: true, mode: 0o700 });
              fs.writeFileSync(path.join(downloads, name, partial), "action,ti");
            }
            fs.renameSync(path.join(staging, alive), path.join(downloads, alive));
          },
        });
        assert.ok(held(path.join(app.downloads, alive)), "still held");
        assert.deepEqual(everythingIn(app.downloads), [
          alive,
          `${alive}/${partial}`,
          usersOwn,
          `${usersOwn}/${partial}`,
        ]);
      } finally {
        holder.kill();
        await app?.close();
        fs.rmSync(staging, { recursive: true, force: true });
      }
    });
  },
);
