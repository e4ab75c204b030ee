// Real clicks through the sidebar, on each build: each entry becomes the one
// active entry and brings its own screen.
import assert from "node:assert/strict";
import { test } from "node:test";
import { launchApp } from "./lib/app.mjs";
import { forEachBuild } from "../lib/builds.mjs";
import { sidebarEntryCss } from "../lib/page.mjs";
import { SCREENS } from "../lib/screens.mjs";
import { clickElement } from "../lib/x11.mjs";

forEachBuild(
  (build) => launchApp({ binary: build.automation }),
  (build, app) => {
    const activeEntries = () =>
      app.session.execute(
        "return [...document.querySelectorAll('.nav-item.active')].map((item) => item.textContent)",
      );
    const heading = () =>
      app.session.execute("return document.querySelector('h1')?.textContent ?? null");

    test("every sidebar entry opens its own screen", async () => {
      const labels = await app.session.execute(
        "return [...document.querySelectorAll('nav .nav-item')].map((item) => item.textContent)",
      );
      assert.deepEqual(
        labels,
        SCREENS.map((screen) => screen.label),
      );
      const headings = new Set([await heading()]);
      assert.deepEqual(await activeEntries(), [labels[0]]);

      // The first entry is active at start, so it is clicked last.
      for (const index of [...labels.keys()].slice(1).concat(0)) {
        const before = await heading();
        const css = sidebarEntryCss(SCREENS[index].id);
        await clickElement(app, css);
        assert.deepEqual(await activeEntries(), [labels[index]], labels[index]);
        const after = await heading();
        assert.notEqual(after, before, labels[index]);
        headings.add(after);
        const classes = await app.session.execute(
          "return document.querySelector(arguments[0]).className",
          [css],
        );
        assert.equal(classes, "nav-item active");
      }
      assert.equal(headings.size, 14);
    });
  },
);
