// A tour of the fourteen screens on the real app with real clicks, on each
// build: each entry opens its screen with its title and content, a
// screenshot of each is kept under build/screenshots/ with the build's name,
// and nothing on the way raises a page error or a content-security
// violation.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { before, test } from "node:test";
import { launchApp, ROOT } from "./lib/app.mjs";
import { forEachBuild } from "../lib/builds.mjs";
import { paintedScreenshot } from "../lib/layout.mjs";
import { pngSize } from "../lib/pixels.mjs";
import { openScreen, problems, watchProblems } from "../lib/page.mjs";
import { expectedFacts, SCREENS, screenFacts } from "../lib/screens.mjs";

const SHOTS = path.join(ROOT, "build/screenshots");

// The page at 1280x860, scrolled down by `top` pixels.
async function screenshot(session, top) {
  await session.execute("window.scrollTo(0, arguments[0]);", [top]);
  const png = await paintedScreenshot(session);
  assert.deepEqual(pngSize(png), [1280, 860]);
  return png;
}

forEachBuild(
  (build) => launchApp({ binary: build.automation }),
  (build, app) => {
    before(() => watchProblems(app.session));

    test("every screen from its sidebar entry: title, content, screenshot; no page error or policy violation", async () => {
      const { session } = app;
      assert.deepEqual(
        await session.execute("return [window.innerWidth, window.innerHeight]"),
        [1280, 860],
      );
      fs.mkdirSync(SHOTS, { recursive: true });
      // Dashboard is shown at start; it is clicked last, after the others.
      const order = [...SCREENS.keys()].slice(1).concat(0);
      for (const index of order) {
        const screen = SCREENS[index];
        const shown = await openScreen(app, screen.id);
        assert.deepEqual(screenFacts(shown, screen), expectedFacts(screen), screen.id);
        const name = `${String(index + 1).padStart(2, "0")}-${screen.id}-${build.name}`;
        fs.writeFileSync(path.join(SHOTS, `${name}.png`), await screenshot(session, 0));
        // A screen longer than the window gets one more picture per window height.
        const pages = await session.execute(
          "return Math.ceil(document.documentElement.scrollHeight / window.innerHeight)",
        );
        for (let page = 2; page <= pages; page += 1) {
          fs.writeFileSync(
            path.join(SHOTS, `${name}-${page}.png`),
            await screenshot(session, (page - 1) * 860),
          );
        }
        await session.execute("window.scrollTo(0, 0)");
      }
      assert.equal(await session.title(), "Orvalis");
      assert.deepEqual(await problems(session), []);
    });

    // The record above is only worth something if it catches what it is
    // meant to: a blocked inline script is a policy violation it must list.
    test("the problem record sees a policy violation", async () => {
      await app.session.execute(
        `const s = document.createElement("script"); s.textContent = "1"; document.body.append(s); s.remove();`,
      );
      const seen = await app.session.executeAsync(
        `const done = arguments[arguments.length - 1];
         const poll = () => window.__testProblems.length ? done(window.__testProblems) : setTimeout(poll, 50);
         poll();`,
      );
      assert.match(seen.join("\n"), /^policy violation: script-src/m);
    });
  },
);
