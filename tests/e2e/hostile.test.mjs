// Hostile input through the real engine: odd request paths fetched by the
// page, and bridge calls with odd names, huge names and arguments, and in
// a tight loop. Each is answered as the serving and bridge rules say, the
// page is never replaced (nothing crashed), and the app's own process does
// not grow with the loop.
import assert from "node:assert/strict";
import { before, test } from "node:test";
import { inPage, launchApp } from "./lib/app.mjs";
import { forEachBuild } from "../lib/builds.mjs";
import { settledMemoryOf } from "../lib/memory.mjs";
import { POSTURE } from "../lib/posture.mjs";

const samePage = (session) => session.execute("return window.__hostileMark ?? 'reloaded'");

// What the page's fetch of `path` gets: status, content type, whether a
// policy header came, and what the body is.
function fetchAll(session, paths) {
  return inPage(
    session,
    `const script = document.querySelector("script[type=module]").getAttribute("src");
     const read = (path) => fetch(path).then(async (r) => ({ status: r.status, type: r.headers.get("content-type"),
       csp: r.headers.has("content-security-policy"), text: await r.text() }));
     Promise.all([read("/index.html"), read(script)]).then(([doc, js]) =>
       Promise.all(arguments[0].map((path) => read(path.replace("<script>", script)).then(
         (r) => ({ status: r.status, type: r.type, csp: r.csp,
                   body: r.text === doc.text ? "document" : r.text === js.text ? "script" : r.text.slice(0, 80) }),
         (error) => ({ error: String(error) })))))
     .then(done);`,
    [paths],
  );
}

const DOCUMENT = { status: 200, type: "text/html", csp: true, body: "document" };
const SCRIPT = { status: 200, type: "text/javascript", csp: false, body: "script" };

// Each call's outcome as the page sees it, summarised in the page so that
// huge texts do not travel back.
function invokeOutcome(session, setup) {
  return inPage(
    session,
    `const [name, args] = (${setup})();
     window.__orvalis__.invoke(name, args).then(
       (reply) => done({ reply: JSON.stringify(reply) }),
       (error) => done({ error: typeof error === "string" && error.length > 200
                                  ? (error === "Command " + name + " not found" ? "not found, for that name" : error.slice(0, 200))
                                  : error }));`,
  );
}

const TOO_LARGE = /^bridge message too large: \d+ bytes \(limit 1048576\)$/;

function callLoop(session, count) {
  return inPage(
    session,
    `const calls = [];
     for (let i = 0; i < arguments[0]; i++) calls.push(window.__orvalis__.invoke("local_security_posture"));
     Promise.all(calls).then((replies) => done(new Set(replies.map((r) => JSON.stringify(r))).size === 1
       ? [replies.length, JSON.stringify(replies[0])] : "replies differ"), (error) => done(String(error)));`,
    [count],
  );
}

forEachBuild(
  (build) => launchApp({ binary: build.automation }),
  (build, app) => {
    // A mark on this very page: a crash of the web process would reload it.
    before(() => app.session.execute("window.__hostileMark = 'same page';"));

    test("odd paths are answered with the document, or with the asset they name", async () => {
      const cases = [
        ["/%00", DOCUMENT],
        ["/%FF", DOCUMENT],
        ["/%C3%28", DOCUMENT],
        ["/..%2F..%2Fetc%2Fpasswd", DOCUMENT],
        ["/assets/..%2F..%2Findex.html", DOCUMENT],
        ["/" + "a".repeat(1 << 20), DOCUMENT],
        ["/%" + "%FF".repeat(1000), DOCUMENT],
        ["<script>", SCRIPT],
        ["<script>?%00#%FF", SCRIPT],
      ];
      const answers = await fetchAll(
        app.session,
        cases.map(([path]) => path),
      );
      assert.deepEqual(
        answers.map((answer, i) => [cases[i][0].slice(0, 40), answer]),
        cases.map(([path, expected]) => [path.slice(0, 40), expected]),
      );
      assert.equal(await samePage(app.session), "same page");
    });

    test("another host of the scheme is refused by the page's policy and by the window", async () => {
      const refused = await inPage(
        app.session,
        `const violation = new Promise((resolve) =>
           document.addEventListener("securitypolicyviolation", (e) => resolve(e.blockedURI), { once: true }));
         // A refused fetch is reported as a violation, which is waited for; a
         // fetch that went through has none to wait for.
         fetch("orvalis://other/index.html").then(() => "fetched", (error) => error.name)
           .then((outcome) => outcome === "fetched" ? done([outcome, []]) : violation.then((blocked) => done([outcome, [blocked]])));`,
      );
      assert.deepEqual(refused, ["TypeError", ["orvalis://other/index.html"]]);

      // Nor is it ever shown as the window's page (own-pages.test.mjs), so no
      // script of it can call the bridge; the bridge's refusal of pages that
      // are not the app's own is tested with frames in bridge.test.mjs.
      assert.equal(await samePage(app.session), "same page");
    });

    test("bridge calls with odd names and huge arguments answer as the bridge rules say", async () => {
      const cases = [
        ["() => [42, {}]", { error: "command name must be a string" }],
        ["() => [null, {}]", { error: "command name must be a string" }],
        ['() => ["x".repeat(1 << 19), {}]', { error: "not found, for that name" }],
        [
          '() => ["local_security_posture" + "\\u0000", {}]',
          { error: "Command local_security_posture\u0000 not found" },
        ],
        [
          '() => ["local_security_posture", { blob: "y".repeat((1 << 20) - 4096) }]',
          { reply: POSTURE },
        ],
        [
          '() => ["local_security_posture", Array.from({ length: 50000 }, (_, i) => ({ i }))]',
          { reply: POSTURE },
        ],
        // Over the bridge's 1 MiB limit, whatever makes the message large.
        ['() => ["x".repeat(1 << 20), {}]', { error: TOO_LARGE }],
        ['() => ["local_security_posture", { blob: "y".repeat(10 << 20) }]', { error: TOO_LARGE }],
        [
          '() => ["local_security_posture", Array.from({ length: 100000 }, (_, i) => ({ i }))]',
          { error: TOO_LARGE },
        ],
      ];
      for (const [setup, expected] of cases) {
        const outcome = await invokeOutcome(app.session, setup);
        if (expected.error instanceof RegExp)
          assert.match(outcome.error ?? "", expected.error, setup);
        else assert.deepEqual(outcome, expected, setup);
      }
      assert.equal(await samePage(app.session), "same page");
    });

    test("plugin: commands: one the permission table lists is not found, any other is not allowed", async () => {
      const cases = [
        ["plugin:window|inner_size", "Command plugin:window|inner_size not found"],
        ["plugin:event|emit", "Command plugin:event|emit not found"],
        ["plugin:fs|read_file", "Command plugin:fs|read_file not allowed by ACL"],
        ["plugin:app|version_x", "Command plugin:app|version_x not allowed by ACL"],
        [
          "plugin:local_security_posture",
          "Command plugin:local_security_posture not allowed by ACL",
        ],
      ];
      for (const [name, text] of cases) {
        assert.deepEqual(
          await invokeOutcome(app.session, `() => [${JSON.stringify(name)}, {}]`),
          { error: text },
          name,
        );
      }
    });

    test("10,000 calls in a tight loop all answer, and the app's process does not grow", async () => {
      const pid = await app.pid();
      // A first loop brings the allocator and the engine's caches to their size.
      assert.deepEqual(await callLoop(app.session, 10_000), [10_000, POSTURE]);
      const before = await settledMemoryOf(pid);
      assert.deepEqual(await callLoop(app.session, 10_000), [10_000, POSTURE]);
      const after = await settledMemoryOf(pid);
      console.log(
        `app process: VmRSS ${before.rss} -> ${after.rss} KiB, Pss ${before.pss} -> ${after.pss} KiB`,
      );
      assert.ok(after.rss <= before.rss * 1.1, `VmRSS ${before.rss} -> ${after.rss} KiB`);
      assert.equal(await samePage(app.session), "same page");
    });
  },
);
