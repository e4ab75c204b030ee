// Offline, proven: the app and every process it starts run under strace
// while a user tours the fourteen screens, exports both files and the page
// calls the bridge; no process may name an address beyond this machine's
// loopback and local sockets, and no host name may be looked up. The page meets
// no policy violation and no uncaught error on the way.
//
// ORVALIS_E2E_TRACE=off runs the same tour untraced: LeakSanitizer cannot
// work under ptrace, so the tour on the ASan build goes without strace.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";
import { inPage, launchApp, waitFor } from "./lib/app.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { EXPORTS } from "../lib/csv.mjs";
import { hostLookupFiles, offence, socketAddresses } from "./lib/network-trace.mjs";
import { openScreen, problems, watchProblems } from "../lib/page.mjs";
import { SCREENS } from "../lib/screens.mjs";
import { POSTURE } from "../lib/posture.mjs";
import { clickElement } from "../lib/x11.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const TRACED = process.env.ORVALIS_E2E_TRACE !== "off";

for (const build of BUILDS) {
  describe(build.toolkit, () => {
    let app;
    let traceFile;
    before(async () => {
      traceFile = path.join(
        fs.mkdtempSync(path.join(here, "..", "..", "build", "offline-trace-")),
        "trace",
      );
      app = await launchApp(
        TRACED
          ? {
              binary: path.join(here, "lib", "traced-app.sh"),
              env: {
                ORVALIS_E2E_TRACED_BINARY: build.automation,
                ORVALIS_E2E_TRACE_FILE: traceFile,
              },
            }
          : { binary: build.automation },
      );
      await watchProblems(app.session);
    });
    after(async () => {
      await app?.close();
      fs.rmSync(path.dirname(traceFile), { recursive: true, force: true });
    });

    test("the tour: every screen, both exports and the bridge, with no policy violation or page error", async () => {
      for (const screen of SCREENS) {
        const shown = await openScreen(app, screen.id);
        assert.equal(shown.title, screen.title, screen.id);
        assert.ok(shown.text.includes(screen.text), screen.id);
      }

      for (const { screen, button, fileName, bytes } of EXPORTS) {
        await openScreen(app, screen);
        await clickElement(app, `main.screen button[aria-label="${button}"]`);
        const file = path.join(app.downloads, fileName);
        await waitFor(
          `${fileName} to be saved`,
          () => fs.existsSync(file) && fs.readFileSync(file).equals(bytes),
        );
      }

      const replies = await inPage(
        app.session,
        `Promise.all([window.__orvalis__.invoke("local_security_posture"),
                      window.__orvalis__.invoke("local_security_posture", { any: [1, "x"] })])
           .then((replies) => done(replies.map((reply) => JSON.stringify(reply))), (error) => done(String(error)));`,
      );
      assert.deepEqual(replies, [POSTURE, POSTURE]);

      assert.deepEqual(await problems(app.session), []);
    });

    test(
      "no process of the app reached beyond loopback or looked up a name",
      { skip: !TRACED && "untraced run" },
      async () => {
        // The app's own end flushes the whole trace.
        await app.close();
        app = undefined;
        const log = fs.readFileSync(traceFile, "utf8");
        const addresses = socketAddresses(log);

        // The trace saw the app: its automation socket on loopback, and local
        // sockets from more than one process (the web process is followed too).
        assert.ok(
          addresses.some((a) => a.family === "INET" && a.host === "127.0.0.1"),
          "no loopback connection traced",
        );
        const localPids = new Set(addresses.filter((a) => a.family === "UNIX").map((a) => a.pid));
        assert.ok(localPids.size >= 2, `local sockets of ${localPids.size} process(es) only`);

        const offending = addresses
          .filter((a) => offence(a))
          .map((a) => `${offence(a)}: ${a.line}`);
        assert.deepEqual(offending, []);
        assert.deepEqual(hostLookupFiles(log), []);
      },
    );
  });
}
