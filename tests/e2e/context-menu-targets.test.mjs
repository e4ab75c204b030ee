// A right click anywhere but on editable or selected text opens no menu:
// on the page's own text and icons, on a link and on an image (the page has
// none of its own, so the test puts one of each over it; its policy allows
// data: images). The engine would offer Back, Reload, Open Link, Copy Link
// Address, Save Image As and the like there, none of them an editing item
// (context-menu.test.mjs has the menus of a field and of selected text).
//
// The menu is read from the app's accessibility tree (lib/popup-menu.py).
// That no menu came is shown by what follows: once the page has had the
// right click, a second one on a text field must open the field's menu.
// Had the first opened a menu, that menu would hold the pointer, and the
// second click would only close it.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { before, test } from "node:test";
import { launchWithWindow, waitFor } from "./lib/app.mjs";
import { clickPagePoint } from "../lib/x11.mjs";
import { forEachBuild } from "../lib/builds.mjs";

const run = promisify(execFile);
const POPUP_MENU = path.join(path.dirname(fileURLToPath(import.meta.url)), "lib/popup-menu.py");
const FIELD_MENU = ["Cut", "Copy", "Paste", "Delete", "Select All"];

// What is right-clicked: the page's own element, or one put over it.
const CASES = [
  { what: "the page's own heading", target: "main.screen h1" },
  { what: "the page's own icon", target: "main.screen .notice-band svg" },
  { what: "a link", html: '<a href="orvalis://localhost/index.html">a link to the page</a>' },
  {
    what: "an image",
    html: '<img alt="" width="64" height="64">',
    setup: `(img) => {
      const canvas = document.createElement("canvas");
      canvas.width = canvas.height = 64;
      canvas.getContext("2d").fillRect(0, 0, 64, 64);
      img.src = canvas.toDataURL("image/png");
      return img.decode();
    }`,
  },
];

// The items of the menu the app shows next (fails when none shows).
async function nextMenu() {
  const { stdout } = await run("/usr/bin/python3", [POPUP_MENU, "io.orvalis.Orvalis", "30"]);
  return stdout.trim().split("\n");
}

// Puts the case's element over the page (or finds the page's own), gives
// it an id and answers that and a page point on it.
async function place(session, { target, html, setup = "() => {}" }) {
  return session.executeAsync(
    `const [target, html, done] = arguments;
     let element;
     if (html) {
       const box = document.createElement("div");
       box.id = "test-menu-target";
       box.style = "position:fixed;left:600px;top:300px;z-index:99;background:#fff;padding:8px";
       box.innerHTML = html;
       document.body.append(box);
       element = box.firstElementChild;
     } else {
       element = document.querySelector(target);
     }
     Promise.resolve((${setup})(element)).then(() => {
       element.id ||= "test-right-click";
       const r = element.getBoundingClientRect();
       done([element.id, [r.x + Math.min(10, r.width / 2), r.y + r.height / 2]]);
     });`,
    [target ?? null, html ?? null],
  );
}

async function rightClick(app, id, point, timeout) {
  const before = await app.session.execute("return window.__rightClicks.length");
  await clickPagePoint(app.session, app.window, point, 3);
  await waitFor(
    `the page to have the right click on ${id}`,
    async () =>
      (
        await app.session.execute("return window.__rightClicks.slice(arguments[0])", [before])
      ).includes(id),
    timeout,
  );
}

forEachBuild(
  // The accessibility bridge is on unless switched off; make sure of it.
  (build) => launchWithWindow({ binary: build.automation, env: { NO_AT_BRIDGE: "" } }),
  (build, app) => {
    // The field whose menu follows a click that opened none, and a record
    // of the right clicks the page has had.
    before(async () => {
      await app.session.execute(
        `const field = document.createElement("input");
         field.id = "test-field";
         field.value = "some text";
         field.style = "position:fixed;left:600px;top:600px;width:200px;z-index:99";
         document.body.append(field);
         window.__rightClicks = [];
         document.addEventListener("contextmenu", (e) => window.__rightClicks.push(e.target.closest("[id]")?.id ?? e.target.tagName), true);`,
      );
    });

    test("a right click on text, an icon, a link or an image opens no menu", async () => {
      const field = await app.session.execute(
        `const r = document.getElementById("test-field").getBoundingClientRect();
         return [r.x + 10, r.y + r.height / 2];`,
      );
      const shown = {};
      for (const { what, ...how } of CASES) {
        const [id, point] = await place(app.session, how);
        try {
          await rightClick(app, id, point);
          // On the page the second click comes at once; held by a menu, never.
          shown[what] = await rightClick(app, "test-field", field, 10_000)
            .then(nextMenu, () => "a menu opened and took the next click")
            .catch(() => "no menu, not even the field's");
        } finally {
          await run("xdotool", ["key", "Escape"]);
          await app.session.execute(
            `document.getElementById("test-menu-target")?.remove();
             document.getElementById("test-right-click")?.removeAttribute("id");`,
          );
        }
      }
      // The field's menu after each: the click before it opened none.
      assert.deepEqual(shown, Object.fromEntries(CASES.map(({ what }) => [what, FIELD_MENU])));
    });
  },
);
