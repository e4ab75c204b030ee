// The page origin as the page sees it: bodies, content types, the policy
// header, and that the engine enforces the policy.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { DIST, inPage, launchApp } from "./lib/app.mjs";
import { startListener } from "./lib/listener.mjs";
import { forEachBuild } from "../lib/builds.mjs";
import { directives, expectedDirectives } from "../lib/policy.mjs";

// The page's own fetch of a path: status, the two headers, and the body as
// Base64.
async function pageFetch(session, url) {
  const answer = await inPage(
    session,
    `fetch(arguments[0]).then(async (response) => {
       const bytes = new Uint8Array(await response.arrayBuffer());
       let binary = "";
       for (const byte of bytes) binary += String.fromCharCode(byte);
       done({ status: response.status, type: response.headers.get("content-type"),
              csp: response.headers.get("content-security-policy"), body: btoa(binary) });
     }, (error) => done({ error: String(error) }));`,
    [url],
  );
  assert.equal(answer.error, undefined, `fetch ${url}`);
  return { ...answer, body: Buffer.from(answer.body, "base64") };
}

const scriptPath = (session) =>
  session.execute("return new URL(document.querySelector('script[type=module]').src).pathname");
const stylePath = (session) =>
  session.execute("return new URL(document.querySelector('link[rel=stylesheet]').href).pathname");

forEachBuild(
  (build) => launchApp({ binary: build.automation }),
  (build, app) => {
    test("documents carry the policy with the script's hash; every unknown path is the document", async () => {
      const policy = expectedDirectives(
        (await pageFetch(app.session, await scriptPath(app.session))).body,
      );
      const documentBody = (await pageFetch(app.session, "/index.html")).body;
      for (const url of [
        "/index.html",
        "/",
        "/missing.png",
        "/settings",
        "/index.html?tab=1#top",
        "/%69ndex.html",
      ]) {
        const answer = await pageFetch(app.session, url);
        assert.equal(answer.status, 200, url);
        assert.equal(answer.type, "text/html", url);
        assert.deepEqual(answer.body, documentBody, url);
        assert.deepEqual(directives(answer.csp), policy, url);
      }
    });

    test("the script and stylesheet are served as built, without a policy header", async () => {
      for (const [file, type] of [
        [await scriptPath(app.session), "text/javascript"],
        [await stylePath(app.session), "text/css"],
      ]) {
        const answer = await pageFetch(app.session, file);
        assert.equal(answer.type, type, file);
        assert.equal(answer.csp, null, file);
        // The app's script and stylesheet have hashed names: a dist/ rebuilt
        // from other sources than the app's bundle lacks them, and that is a
        // failure, not a reason to skip the comparison.
        const built = path.join(DIST, file);
        assert.ok(fs.existsSync(built), `${built} exists: the app serves what dist/ holds`);
        assert.deepEqual(answer.body, fs.readFileSync(built), file);
      }
    });

    test("an injected inline script does not run", async () => {
      // An allowed inline script would run during append().
      const ran = await app.session.execute(
        `window.__inlineRan = false;
         const script = document.createElement("script");
         script.textContent = "window.__inlineRan = true";
         document.head.append(script);
         return window.__inlineRan;`,
      );
      assert.equal(ran, false);
    });

    // A live listener on loopback stands for the network: a fetch the policy
    // let through would reach it and be answered (no-cors: the answer need not
    // be readable). The policy's refusal is reported as a violation naming the
    // address, which is waited for.
    test("the network is out of reach: a fetch of a live loopback listener is refused and sends nothing", async (t) => {
      const listener = await startListener();
      t.after(() => listener.close());
      const target = listener.url("fetched-by-page");
      const outcome = await inPage(
        app.session,
        `const violation = new Promise((resolve) =>
           document.addEventListener("securitypolicyviolation", (e) => resolve(e.blockedURI), { once: true }));
         fetch(arguments[0], { mode: "no-cors" }).then(() => done({ fetch: "resolved" }), (error) =>
           violation.then((blocked) => done({ fetch: error.name, blocked })));`,
        [target],
      );
      assert.deepEqual(outcome, { fetch: "TypeError", blocked: target });
      assert.deepEqual(listener.requests, []);
    });
  },
);
