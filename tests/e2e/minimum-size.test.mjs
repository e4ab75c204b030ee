// The window shrunk to its minimum, in the real engine: a 1024x720 page,
// where the sidebar stands above the screen and stays at the top while the
// screen scrolls beneath it. Every screen stays usable there: each control
// can be scrolled into view where nothing covers it, no text is cut off
// (by a box that hides its overflow, or by the page's edge), the page does
// not scroll sideways, and text wider than a scrolling frame (a table in
// its `table-wrap`) is reached by scrolling that frame. Each build alike,
// the screens opened with clicks at the window system.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { launchApp, waitFor } from "./lib/app.mjs";
import { BUILDS } from "../lib/builds.mjs";
import { openScreen } from "../lib/page.mjs";
import { SCREENS } from "../lib/screens.mjs";

// What keeps the screen shown from being used, read in the page: a list of
// sentences, empty when nothing does. Scrolls the page and the frames.
function unusable() {
  const problems = [];
  const root = document.documentElement;
  const view = { width: root.clientWidth, height: root.clientHeight };
  const name = (element) =>
    `${element.tagName.toLowerCase()}${element.className ? "." + String(element.className).split(" ")[0] : ""} "${(element.getAttribute("aria-label") ?? element.textContent).trim().slice(0, 40)}"`;
  if (root.scrollWidth > view.width)
    problems.push(`the page scrolls sideways: ${root.scrollWidth}px in a ${view.width}px window`);

  // Boxes that clip what overflows them on an axis: hidden or clip cut it
  // off, auto or scroll let it be scrolled to.
  const clipping = (element, axis) =>
    getComputedStyle(element)[axis === "x" ? "overflowX" : "overflowY"] !== "visible";
  const scrolls = (element, axis) =>
    ["auto", "scroll"].includes(
      getComputedStyle(element)[axis === "x" ? "overflowX" : "overflowY"],
    );

  // A rectangle of text is cut off when a clipping box of an ancestor (its
  // padding box) does not hold it and cannot scroll to it; a scrolling box
  // is scrolled to show it. Outside every box, the page's width holds it.
  const inside = (rect, box, axis) =>
    axis === "x"
      ? rect.left >= box.left - 0.5 && rect.right <= box.right + 0.5
      : rect.top >= box.top - 0.5 && rect.bottom <= box.bottom + 0.5;
  const paddingBox = (element) => {
    const r = element.getBoundingClientRect();
    const left = r.left + element.clientLeft;
    const top = r.top + element.clientTop;
    return { left, top, right: left + element.clientWidth, bottom: top + element.clientHeight };
  };
  function cutOff(node, rect) {
    for (let box = node.parentElement; box && box !== document.body; box = box.parentElement) {
      for (const axis of ["x", "y"]) {
        if (!clipping(box, axis) || inside(rect(), paddingBox(box), axis)) continue;
        if (!scrolls(box, axis)) return box;
        const r = rect();
        const edge = paddingBox(box);
        if (axis === "x")
          box.scrollLeft += r.left < edge.left ? r.left - edge.left : r.right - edge.right;
        else box.scrollTop += r.top < edge.top ? r.top - edge.top : r.bottom - edge.bottom;
        if (!inside(rect(), paddingBox(box), axis)) return box;
      }
    }
    const r = rect();
    return r.left < -0.5 || r.right > view.width + 0.5 ? root : null;
  }
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (!node.textContent.trim()) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    const count = range.getClientRects().length;
    for (let i = 0; i < count; i += 1) {
      const rect = () => range.getClientRects()[i];
      if (rect().width === 0 || rect().height === 0) continue;
      const by = cutOff(node, rect);
      if (by)
        problems.push(
          `"${node.textContent.trim().slice(0, 40)}" is cut off by ${by === root ? "the window's edge" : name(by)}`,
        );
    }
  }
  for (const frame of document.querySelectorAll(".table-wrap")) frame.scrollLeft = 0;

  // Each control, scrolled up from below as a user brings it into view,
  // lies inside the window and is what a click at its middle and near its
  // corners reaches (not the sticky sidebar over it).
  const controls = document.querySelectorAll("button, input, select, a[href], [tabindex]");
  for (const control of controls) {
    if (control.getClientRects().length === 0) continue;
    control.scrollIntoView({ block: "end", inline: "nearest" });
    const r = control.getBoundingClientRect();
    if (r.left < 0 || r.top < 0 || r.right > view.width || r.bottom > view.height) {
      problems.push(`${name(control)} does not fit in the window`);
      continue;
    }
    const inset = Math.min(3, r.width / 4, r.height / 4);
    const points = [
      [r.left + r.width / 2, r.top + r.height / 2],
      [r.left + inset, r.top + inset],
      [r.right - inset, r.top + inset],
      [r.left + inset, r.bottom - inset],
      [r.right - inset, r.bottom - inset],
    ];
    const covered = points
      .map(([x, y]) => document.elementFromPoint(x, y))
      .find((hit) => !hit || (hit !== control && !control.contains(hit)));
    if (covered !== undefined)
      problems.push(`${name(control)} is covered by ${covered ? name(covered) : "nothing"}`);
  }
  window.scrollTo(0, 0);
  return problems;
}

for (const build of BUILDS) {
  describe(build.toolkit, () => {
    let app;
    before(async () => {
      app = await launchApp({ binary: build.automation });
      // Far below the minimum: the window system keeps the minimum.
      await app.session.setWindowRect({ width: 640, height: 480 });
      await waitFor(
        "the window to shrink",
        async () => (await app.session.execute("return window.innerWidth")) !== 1280,
      );
    });
    after(async () => app?.close());

    test(`${build.toolkit}: the window shrinks to a 1024x720 page with the sidebar above the screen`, async () => {
      const [size, sidebarOnTop] = await app.session.execute(
        `const sidebar = document.querySelector(".sidebar").getBoundingClientRect();
         const screen = document.querySelector("main.screen").getBoundingClientRect();
         return [[innerWidth, innerHeight], screen.top >= sidebar.bottom && sidebar.width === innerWidth];`,
      );
      assert.deepEqual(size, [1024, 720]);
      assert.equal(sidebarOnTop, true);
    });

    test(`${build.toolkit}: every screen is usable at the minimum size: controls in reach, no text cut off`, async () => {
      const found = {};
      for (const { id, label, title } of SCREENS) {
        assert.equal((await openScreen(app, id)).title, title);
        found[label] = await app.session.execute(`return (${unusable})()`);
      }
      assert.deepEqual(found, Object.fromEntries(SCREENS.map(({ label }) => [label, []])));
    });
  });
}
