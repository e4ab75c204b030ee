// The window shows Orvalis and nothing else. Script in the page that tries
// to put another document in the window (a new location, a submitted form,
// a meta refresh) or to open a new window changes nothing and reaches
// nothing: a loopback listener stands for the outside and must receive no
// request. (A frame of the page cannot load another origin at all: the
// page's content-security policy refuses it before the window is asked.)
//
// Each attempt is followed by a witness: a navigation of a frame, made
// afterwards, to an address the window may show. The engine asks for the
// two decisions in order and gets them in order, so once the witness has
// loaded, the attempt has been decided; had it been allowed, the page would
// have been told to unload (beforeunload) before the witness loaded.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { inPage, launchApp } from "./lib/app.mjs";
import { startListener } from "./lib/listener.mjs";
import { forEachBuild } from "../lib/builds.mjs";

let listener;
before(async () => (listener = await startListener()));
after(async () => listener?.close());

const PAGE = "orvalis://localhost/index.html";

// Runs `attempt` (statements using `target`) in the page, then the
// witness; answers what the page went through.
function attemptThenWitness(session, attempt, target) {
  return inPage(
    session,
    `const target = arguments[0];
     (async () => {
       const seen = [];
       const onUnload = () => seen.push("beforeunload");
       window.addEventListener("beforeunload", onUnload);
       const frame = document.createElement("iframe");
       frame.srcdoc = "<!doctype html><p>witness</p>";
       await new Promise((resolve) => { frame.onload = resolve; document.body.append(frame); });
       const witnessLoaded = new Promise((resolve) => (frame.onload = resolve));
       { ${attempt} }
       frame.contentWindow.location.href = document.querySelector("link[rel=stylesheet]").href;
       await witnessLoaded;
       frame.remove();
       window.removeEventListener("beforeunload", onUnload);
       return { seen, page: location.href, nav: document.querySelectorAll(".nav-item").length };
     })().then(done, (error) => done({ error: String(error) }));`,
    [target],
  );
}

const setLocation = "location.href = target;";
const submitForm = `const form = document.createElement("form");
  form.method = "post";
  form.action = target;
  document.body.append(form);
  form.submit();
  form.remove();`;
const metaRefresh = `const meta = document.createElement("meta");
  meta.httpEquiv = "refresh";
  meta.content = "0;url=" + target;
  document.head.append(meta);
  meta.remove();`;
const clickBlankLink = `const link = document.createElement("a");
  link.href = target;
  link.target = "_blank";
  document.body.append(link);
  link.click();
  link.remove();`;

const CASES = [
  ["a new location", setLocation],
  ["a submitted form", submitForm],
  ["a meta refresh", metaRefresh],
  ["a target=_blank link", clickBlankLink],
];

forEachBuild(
  (build) => launchApp({ binary: build.automation }),
  (build, app) => {
    test("script-driven navigations leave the page where it is and send nothing", async () => {
      for (const [name, attempt] of CASES) {
        const targets = [
          listener.url(encodeURIComponent(name)),
          "file:///etc/hostname",
          "orvalis://other/index.html",
        ];
        for (const target of [...targets, "data:text/html,<p>data</p>"]) {
          const outcome = await attemptThenWitness(app.session, attempt, target);
          assert.deepEqual(outcome, { seen: [], page: PAGE, nav: 14 }, `${name} to ${target}`);
        }
      }
      assert.equal((await app.session.windowHandles()).length, 1);
      assert.deepEqual(listener.requests, []);
    });

    test("window.open opens nothing and sends nothing", async () => {
      const opened = await app.session.execute(
        "return arguments[0].map((target) => window.open(target, '_blank') === null)",
        [[listener.url("window-open"), PAGE, "about:blank"]],
      );
      assert.deepEqual(opened, [true, true, true]);
      assert.equal((await app.session.windowHandles()).length, 1);
      assert.equal(await app.session.url(), PAGE);
      assert.deepEqual(listener.requests, []);
    });
  },
);
