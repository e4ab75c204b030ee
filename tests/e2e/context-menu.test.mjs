// The right-click menu offers editing only. A right click (xdotool) on a
// text field and on selected text of the page; the menu then shown is read
// from the app's accessibility tree (lib/popup-menu.py, AT-SPI). The engine
// would add Insert Emoji and Insert Unicode Control Character to the
// field's menu, Copy Link with Highlight to the selection's, and Back,
// Forward, Stop, Reload, Open Link... elsewhere; an empty menu is not shown.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { test } from "node:test";
import { launchWithWindow } from "./lib/app.mjs";
import { clickInWindow, windowPoint, xdotool } from "../lib/x11.mjs";
import { forEachBuild } from "../lib/builds.mjs";

const run = promisify(execFile);
const POPUP_MENU = path.join(path.dirname(fileURLToPath(import.meta.url)), "lib/popup-menu.py");

// Places `html` over the page at a fixed spot, runs `setup` on it, right
// clicks it and answers the items of the menu that opens.
async function menuOver(app, html, setup) {
  await app.session.execute(
    `const box = document.createElement("div");
     box.id = "test-menu-target";
     box.style = "position:fixed;left:600px;top:300px;width:300px;z-index:99;background:#fff";
     box.innerHTML = arguments[0];
     document.body.append(box);
     (${setup})(box);`,
    [html],
  );
  try {
    // Ten pixels into the element, half-way down.
    const point = await app.session.execute(
      `const r = document.getElementById("test-menu-target").firstElementChild.getBoundingClientRect();
       return [r.x + 10, r.y + r.height / 2];`,
    );
    await clickInWindow(app.window, await windowPoint(app.session, app.window, point), 3);
    const { stdout } = await run("/usr/bin/python3", [POPUP_MENU, "io.orvalis.Orvalis", "30"]);
    return stdout.trim().split("\n");
  } finally {
    await xdotool("key", "Escape");
    await app.session.execute("document.getElementById('test-menu-target').remove();");
  }
}

forEachBuild(
  // The accessibility bridge is on unless switched off; make sure of it.
  (build) => launchWithWindow({ binary: build.automation, env: { NO_AT_BRIDGE: "" } }),
  (build, app) => {
    test("the menu of a text field and of selected text holds only editing items", async () => {
      const cases = [
        [
          '<input value="some text">',
          "(box) => box.firstElementChild.focus()",
          ["Cut", "Copy", "Paste", "Delete", "Select All"],
        ],
        [
          "<p>selected text</p>",
          "(box) => getSelection().selectAllChildren(box.firstElementChild)",
          ["Copy"],
        ],
      ];
      for (const [html, setup, items] of cases) {
        assert.deepEqual(await menuOver(app, html, setup), items, html);
      }
    });
  },
);
