// What a page may ask of the desktop is refused, and no dialog or window
// opens over the app: permissions and full screen. The controls make the
// same requests in a plain WebKitGTK view (lib/plain-web-view.py), where
// they are granted, so the app's refusals are not requests that never
// reached the engine. (Printing and file
// choosers are refused in the code too; on a test display without a print
// backend or a file-chooser portal the engine opens nothing for them even
// unrefused, so no test here could tell.)
//
// (An HTTP authentication challenge can only come from http content, which
// the window no longer loads at all; the refusal of credentials is in the
// code, and the loads that could bring a challenge are tested in
// own-pages.test.mjs.)
import assert from "node:assert/strict";
import { before, test } from "node:test";
import { inPage, launchApp, visibleWindows, waitFor } from "./lib/app.mjs";
import { startPlainWebView } from "./lib/plain-web-view.mjs";
import { forEachBuild } from "../lib/builds.mjs";
import { clickElement, xdotool } from "../lib/x11.mjs";

// Each request a page may make, with what the app's page gets and what a
// plain WebKitGTK view that allows every permission gets (the control): a
// request that reaches the engine's decision there names the permission
// it asked for.
const REQUESTS = [
  {
    what: "notifications",
    ask: "Notification.requestPermission()",
    app: "denied",
    plain: { outcome: /^granted$/, asked: "WebKitNotificationPermissionRequest" },
  },
  {
    what: "location",
    ask: `new Promise((resolve) => navigator.geolocation.getCurrentPosition(
       () => resolve("position"), (error) => resolve("refused: code " + error.code)))`,
    app: "refused: code 1",
    // Allowed, it has a position, or none (code 2) where the machine has no
    // location service; refused is code 1.
    plain: { outcome: /^(position|refused: code 2)$/, asked: "WebKitGeolocationPermissionRequest" },
  },
  {
    what: "microphone",
    ask: `navigator.mediaDevices ? settle(navigator.mediaDevices.getUserMedia({ audio: true })) : "no media devices"`,
    app: "no media devices",
    plain: {
      outcome: /^granted: \[object MediaStream\]$/,
      asked: "WebKitUserMediaPermissionRequest",
    },
  },
  {
    what: "device list",
    ask: `navigator.mediaDevices ? settle(navigator.mediaDevices.enumerateDevices().then((d) => d.length)) : "no media devices"`,
    app: "no media devices",
    plain: { outcome: /^granted: [1-9]/ },
  },
];

// All the requests at once, in a page; ends with done(outcomes).
const ASK_ALL = `const settle = (promise) => promise.then((v) => "granted: " + v, (e) => "refused: " + e.name);
  Promise.all([${REQUESTS.map((r) => r.ask).join(", ")}]).then(done);`;

// The plain view keeps the engine's data in a HOME of its own, as a browser
// does: in the app's ephemeral session the engine denies notifications
// without asking, one of the two reasons the app's page gets "denied".
test("control: the same requests in a plain WebKitGTK view reach the engine's decision and are granted", async () => {
  const view = await startPlainWebView({ script: ASK_ALL });
  try {
    const outcomes = JSON.parse((await view.line("result ")).slice("result ".length));
    const asked = view.lines.filter((l) => l.startsWith("permission ")).map((l) => l.split(" ")[1]);
    for (const [i, { what, plain }] of REQUESTS.entries()) {
      assert.match(outcomes[i], plain.outcome, what);
      if (plain.asked)
        assert.ok(asked.includes(plain.asked), `${what}: ${plain.asked} in ${asked}`);
    }
  } finally {
    await view.stop();
  }
});

// A user's click on `button` asks for full screen, as a page would: the
// outcome, once clicked.
const FULL_SCREEN_ON_CLICK = `new Promise((resolve) => button.addEventListener("click", () => {
    if (!document.documentElement.requestFullscreen) return resolve("no full screen");
    document.documentElement.requestFullscreen().then(() => resolve("entered"), (e) => resolve("refused: " + e.name));
  }, { once: true }))`;

// The same click in the plain view, with the engine's defaults, enters full
// screen: the app's view is refused a request that does reach the engine.
// The click is pressed again until the outcome is there (the first may come
// before the button).
test("control: the same click in a plain WebKitGTK view enters full screen", async () => {
  const view = await startPlainWebView({
    script: `const button = document.createElement("button");
      button.style = "position: fixed; inset: 0; width: 100%; height: 100%";
      document.body.prepend(button);
      ${FULL_SCREEN_ON_CLICK}.then((r) => done([r, document.fullscreenElement?.localName ?? null]));`,
  });
  try {
    const result = await waitFor("the outcome of the click", async () => {
      const line = view.lines.find((l) => l.startsWith("result "));
      if (!line) await xdotool("mousemove", "--window", view.window, 640, 430, "click", 1);
      return line;
    });
    assert.deepEqual(JSON.parse(result.slice("result ".length)), ["entered", "html"]);
  } finally {
    await view.stop();
  }
});

forEachBuild(
  (build) => launchApp({ binary: build.automation }),
  (build, app) => {
    let pid;
    before(async () => {
      pid = await app.pid();
    });

    test("permission requests are denied", async () => {
      const outcomes = await inPage(app.session, ASK_ALL);
      assert.deepEqual(
        outcomes,
        REQUESTS.map((r) => r.app),
      );
      assert.equal((await visibleWindows(pid)).length, 1);
    });

    test("full screen asked for by the page is refused", async () => {
      await app.session.execute(
        `const button = document.createElement("button");
         button.id = "test-fullscreen-button";
         button.textContent = "full screen";
         window.__fullscreen = ${FULL_SCREEN_ON_CLICK};
         document.body.prepend(button);`,
      );
      await clickElement(app, "#test-fullscreen-button");
      const outcome = await inPage(
        app.session,
        "window.__fullscreen.then((r) => done([r, document.fullscreenElement ?? null]));",
      );
      // Switched off, the page has no requestFullscreen at all; were it there,
      // the window would refuse the request.
      assert.ok(["no full screen", "refused: TypeError"].includes(outcome[0]), outcome[0]);
      assert.equal(outcome[1], null);
      assert.equal((await visibleWindows(pid)).length, 1);
      await app.session.execute("document.getElementById('test-fullscreen-button').remove();");
    });
  },
);
