// What a page may ask of the desktop is refused, and no dialog or window
// opens over the app: permissions and full screen. (Printing and file
// choosers are refused in the code too; on a test display without a print
// backend or a file-chooser portal the engine opens nothing for them even
// unrefused, so no test here could tell.)
//
// (An HTTP authentication challenge can only come from http content, which
// the window no longer loads at all; the refusal of credentials is in the
// code, and the loads that could bring a challenge are tested in
// own-pages.test.mjs.)
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { appWindow, inPage, launchApp, visibleWindows, windowPid } from "./lib/app.mjs";

let app;
let pid;
before(async () => {
  app = await launchApp();
  pid = await windowPid(await appWindow());
});
after(async () => app?.close());

test("permission requests are denied", async () => {
  const outcomes = await inPage(
    app.session,
    `const settle = (promise) => promise.then((v) => "granted: " + v, (e) => "refused: " + e.name);
     Promise.all([
       Notification.requestPermission(),
       new Promise((resolve) => navigator.geolocation.getCurrentPosition(
         () => resolve("position"), (error) => resolve("refused: code " + error.code))),
       navigator.mediaDevices ? settle(navigator.mediaDevices.getUserMedia({ audio: true })) : "no media devices",
       navigator.mediaDevices ? settle(navigator.mediaDevices.enumerateDevices().then((d) => d.length)) : "no media devices",
     ]).then(done);`,
  );
  assert.deepEqual(outcomes, ["denied", "refused: code 1", "no media devices", "no media devices"]);
  assert.equal((await visibleWindows(pid)).length, 1);
});

// A user's click on the page asks for full screen, as a page would.
test("full screen asked for by the page is refused", async () => {
  const button = await app.session.execute(
    `const button = document.createElement("button");
     button.id = "test-fullscreen-button";
     button.textContent = "full screen";
     window.__fullscreen = new Promise((resolve) => button.addEventListener("click", () => {
       if (!document.documentElement.requestFullscreen) return resolve("no full screen");
       document.documentElement.requestFullscreen().then(() => resolve("entered"), (e) => resolve("refused: " + e.name));
     }));
     document.body.prepend(button);
     return button;`,
  );
  await app.session.click(Object.values(button)[0]);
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
