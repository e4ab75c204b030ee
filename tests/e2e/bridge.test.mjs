// window.__orvalis__.invoke from the page: replies, error texts, and the
// origin check against frames that are not the app's own pages.
import assert from "node:assert/strict";
import { test } from "node:test";
import fs from "node:fs";
import { inPage, launchApp } from "./lib/app.mjs";
import { forEachBuild } from "../lib/builds.mjs";
import { POSTURE } from "../lib/posture.mjs";
import { WAIT_MS } from "../lib/wait.mjs";

// Each call's outcome as the page sees it: the reply as JSON text, or the
// rejection value with its type.
function invokeAll(session, calls) {
  return inPage(
    session,
    `Promise.all(arguments[0].map(([cmd, args]) => window.__orvalis__.invoke(cmd, args).then(
       (reply) => ({ reply: JSON.stringify(reply) }),
       (error) => ({ error, type: typeof error }))))
     .then(done);`,
    [calls],
  );
}

// A frame that is not a page of the app's own (an inline document, a blank
// frame) shares the app's origin but not its URL, and a sandboxed frame has
// an opaque origin: their calls are refused. A data: frame does not load at
// all under the page's policy, nor a data: document in the window
// (own-pages.test.mjs).
async function callFromFrame(session, frame) {
  const element = await session.execute(
    `const frame = document.createElement("iframe");
     Object.assign(frame, arguments[0]);
     document.body.append(frame);
     return frame;`,
    [frame],
  );
  await session.switchToFrame(element);
  try {
    return await inPage(
      session,
      `const wait = () => window.__orvalis__ ? window.__orvalis__.invoke("local_security_posture")
         .then((reply) => done({ reply: JSON.stringify(reply) }), (error) => done({ error, location: location.href }))
         : setTimeout(wait, 50);
       wait();
       setTimeout(() => done({ error: "no bridge in the frame", location: location.href }), 10000);`,
    );
  } finally {
    await session.switchToParentFrame();
  }
}

// The most a bridge message may take, in bytes, and the refusal of a larger
// one as the page's Promise rejects.
const LIMIT = 1048576;
const tooLarge = (bytes) => ({
  error: `bridge message too large: ${bytes} bytes (limit ${LIMIT})`,
});

// Runs `body` (statements of an async function that returns a value) in the
// page, with the bridge's `invoke` and `outcome(call)`, a call's reply as JSON
// text or its rejection value, at hand; answers what it returns, or the text
// of what it threw.
function callsInPage(session, body, args) {
  return inPage(
    session,
    `(async () => {
       const invoke = window.__orvalis__.invoke;
       const outcome = (call) => call.then((reply) => ({ reply: JSON.stringify(reply) }), (error) => ({ error }));
       ${body}
     })().then(done, (error) => done(String(error)));`,
    args,
  );
}

// The relay posts {"cmd","url","origin","args"} as JSON text and counts it in
// bytes of UTF-8, not characters: the size of that text for a call of
// local_security_posture from the app's page, by the call's arguments.
async function messageSize(session) {
  const [url, origin] = await session.execute("return [location.href, location.origin]");
  return (args) =>
    Buffer.byteLength(JSON.stringify({ cmd: "local_security_posture", url, origin, args }));
}

forEachBuild(
  (build) => launchApp({ binary: build.automation }),
  (build, app) => {
    test("local_security_posture answers the same 147 bytes every time, with or without arguments", async () => {
      assert.equal(Buffer.byteLength(POSTURE), 147);
      const calls = [
        ...Array.from({ length: 10 }, () => ["local_security_posture"]),
        ["local_security_posture", { verbose: true, nested: [1, "two", null] }],
        ["local_security_posture", "text"],
      ];
      assert.deepEqual(
        await invokeAll(app.session, calls),
        calls.map(() => ({ reply: POSTURE })),
      );
    });

    test("any other name fails with the not-found text, as a plain string", async () => {
      const names = [
        "Local_Security_Posture",
        "local_security",
        "local_security_posture ",
        "",
        "plugin:app|version_x",
      ];
      const outcomes = await invokeAll(
        app.session,
        names.map((name) => [name]),
      );
      assert.deepEqual(
        outcomes.slice(0, 4),
        names.slice(0, 4).map((name) => ({ error: `Command ${name} not found`, type: "string" })),
      );
      assert.equal(outcomes[4].type, "string");
    });

    test("names that are not strings and arguments that are not JSON are refused without breaking later calls", async () => {
      const outcomes = await inPage(
        app.session,
        `const invoke = window.__orvalis__.invoke;
         const cyclic = {}; cyclic.self = cyclic;
         const attempts = [() => invoke(42), () => invoke({ toString() { throw new Error("no"); } }),
                           () => invoke(Symbol("x")), () => invoke("local_security_posture", cyclic),
                           () => invoke("local_security_posture", { big: 1n })];
         Promise.all(attempts.map((attempt) => attempt().then(() => "resolved", (error) => typeof error)))
           .then((results) => invoke("local_security_posture").then((reply) => done([results, JSON.stringify(reply)])));`,
      );
      assert.deepEqual(outcomes, [["string", "string", "string", "string", "string"], POSTURE]);
    });

    test("the bridge object cannot be replaced, redefined or enumerated", async () => {
      const state = await app.session.execute(
        `"use strict";
         const descriptor = Object.getOwnPropertyDescriptor(window, "__orvalis__");
         const tries = [() => { window.__orvalis__ = {}; }, () => { window.__orvalis__.invoke = () => 1; },
                        () => Object.defineProperty(window, "__orvalis__", { value: 1 }), () => { delete window.__orvalis__; }];
         return { writable: descriptor.writable, enumerable: descriptor.enumerable, configurable: descriptor.configurable,
                  frozen: Object.isFrozen(window.__orvalis__) && Object.isFrozen(window.__orvalis__.invoke),
                  listed: Object.keys(window).includes("__orvalis__"),
                  refused: tries.map((attempt) => { try { attempt(); return false; } catch { return true; } }) };`,
      );
      assert.deepEqual(state, {
        writable: false,
        enumerable: false,
        configurable: false,
        frozen: true,
        listed: false,
        refused: [true, true, true, true],
      });
    });

    test("calls from srcdoc and blank frames are not allowed", async () => {
      const refused = "Command local_security_posture not allowed by ACL";
      assert.deepEqual(await callFromFrame(app.session, { srcdoc: "<p>inline</p>" }), {
        error: refused,
        location: "about:srcdoc",
      });
      assert.deepEqual(await callFromFrame(app.session, {}), {
        error: refused,
        location: "about:blank",
      });
    });

    test("calls from a sandboxed frame, whose origin is opaque, are not allowed", async () => {
      const refused = "Command local_security_posture not allowed by ACL";
      assert.deepEqual(
        await callFromFrame(app.session, { srcdoc: "<p>sandboxed</p>", sandbox: "allow-scripts" }),
        {
          error: refused,
          location: "about:srcdoc",
        },
      );
    });

    // The relay sends {"cmd","url","origin","args"} as JSON text; a text over
    // 1 MiB (1,048,576 bytes of UTF-8, not characters) is refused by its size,
    // and the call after it is answered as usual. Each case pads the arguments
    // with `count` copies of `char`, or to a message of exactly `bytes` bytes.
    test("a message over 1 MiB is refused with its size, and the next call still answers", async () => {
      const cases = [
        { what: "2 MiB of arguments", char: "a", count: 2 * LIMIT, refused: true },
        {
          what: "600,000 two-byte characters (1.2 MB, fewer characters than the limit)",
          char: "é",
          count: 600_000,
          refused: true,
        },
        { what: "exactly 1 MiB", char: "a", bytes: LIMIT, refused: false },
        { what: "one byte over", char: "a", bytes: LIMIT + 1, refused: true },
      ];
      const size = await messageSize(app.session);
      const messageBytes = (pad) => size({ pad });
      const counted = cases.map((c) => ({ ...c, count: c.count ?? c.bytes - messageBytes("") }));

      const outcomes = await callsInPage(
        app.session,
        `const results = [];
         for (const { char, count } of arguments[0]) {
           results.push([await outcome(invoke("local_security_posture", { pad: char.repeat(count) })),
                         await outcome(invoke("local_security_posture"))]);
         }
         return results;`,
        [counted.map(({ char, count }) => ({ char, count }))],
      );

      assert.deepEqual(
        outcomes.map((outcome, index) => ({ what: counted[index].what, outcome })),
        counted.map((c) => {
          const bytes = messageBytes(c.char.repeat(c.count));
          const first = c.refused ? tooLarge(bytes) : { reply: POSTURE };
          return { what: c.what, outcome: [first, { reply: POSTURE }] };
        }),
      );
    });

    // The relay refuses a message over the limit before posting it: a 256 MiB
    // argument never crosses into the app's process. Its peak resident memory
    // (VmHWM) grows by far less than the message, the Promise still rejects
    // with the size, and the next call answers.
    test("a 256 MiB message is refused before it reaches the app's process", async (t) => {
      const MESSAGE_MIB = 256;
      const ui = await app.pid();
      const peakKib = () =>
        Number(/^VmHWM:\s+(\d+) kB/m.exec(fs.readFileSync(`/proc/${ui}/status`, "utf8"))[1]);
      const pad = MESSAGE_MIB * 1024 * 1024;
      const bytes = (await messageSize(app.session))("") + pad;

      const before = peakKib();
      // Building and measuring 256 MiB in the page takes seconds, more on a
      // busy machine: the script gets longer than the driver's usual bound.
      await app.session.setScriptTimeout(4 * WAIT_MS);
      const outcomes = await callsInPage(
        app.session,
        `return [await outcome(invoke("local_security_posture", "x".repeat(arguments[0]))),
                 await outcome(invoke("local_security_posture"))];`,
        [pad],
      ).finally(() => app.session.setScriptTimeout(WAIT_MS));
      const grownMib = (peakKib() - before) / 1024;
      t.diagnostic(`VmHWM of the app's process grew by ${grownMib.toFixed(1)} MiB`);

      assert.deepEqual(outcomes, [tooLarge(bytes), { reply: POSTURE }]);
      assert.ok(grownMib < 32, `the app's peak resident memory grew by ${grownMib.toFixed(1)} MiB`);
    });

    // The relay counts the message it would post without writing it: every kind
    // of character JSON writes differently (escaped controls, quotes and
    // backslashes, two-, three- and four-byte characters, a line separator),
    // numbers, literals and nesting. A message of exactly 1 MiB passes and one
    // byte more is refused with its size, whichever of the relay and the native
    // check refuses it. Lone surrogates are written as \u escapes (six bytes):
    // at 1 MiB such a message passes the size checks and reaches the native
    // reader, which refuses the surrogate.
    test("the limit counts every kind of character exactly as the posted text has it", async () => {
      // Built by the same functions in the test and in the page.
      const makeUnits = (lone) => [
        "\u0001",
        "\n",
        '"',
        "\\",
        "é",
        "€",
        "😀",
        "\u2028",
        ...(lone ? [String.fromCharCode(0xd800), String.fromCharCode(0xdc00) + "x"] : []),
      ];
      const makeArgs = (units, pad) => ({
        items: units.map((unit) => unit.repeat(20_000)),
        nested: { list: [1e21, -0, 0.1, -5e-7, true, false, null, [], {}], key: units },
        pad: "a".repeat(pad),
      });
      const messageBytes = await messageSize(app.session);
      const padFor = (lone, bytes) => bytes - messageBytes(makeArgs(makeUnits(lone), 0));
      const cases = [
        { lone: false, bytes: LIMIT, expect: { reply: POSTURE } },
        { lone: false, bytes: LIMIT + 1, expect: tooLarge(LIMIT + 1) },
        { lone: true, bytes: LIMIT, expect: /^invalid bridge message: unpaired high surrogate/ },
        { lone: true, bytes: LIMIT + 1, expect: tooLarge(LIMIT + 1) },
      ];
      const outcomes = await callsInPage(
        app.session,
        `const results = [];
         for (const [lone, pad] of arguments[0])
           results.push(await outcome(invoke("local_security_posture", (${makeArgs})((${makeUnits})(lone), pad))));
         return results;`,
        [cases.map((c) => [c.lone, padFor(c.lone, c.bytes)])],
      );
      assert.equal(outcomes.length, cases.length, String(outcomes));
      cases.forEach((c, i) => {
        const what = `${c.bytes} bytes${c.lone ? " with lone surrogates" : ""}`;
        if (c.expect instanceof RegExp) assert.match(String(outcomes[i].error), c.expect, what);
        else assert.deepEqual(outcomes[i], c.expect, what);
      });
    });
  },
);
