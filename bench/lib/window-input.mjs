// Clicks and keys for the interaction figures, given to every runtime
// alike through the window system (XTest, by xdotool), as a user's would
// be. WebKitWebDriver's element click and send-keys do not work on the
// GTK 4 engine API, and the same input path for all runtimes keeps their
// figures comparable. The automation channel only reads the page: where
// an element is, and where the page sees the pointer.
import { clickInWindow, xdotool } from "../../tests/lib/x11.mjs";
import { waitFor } from "../../tests/lib/wait.mjs";

// The area of a window from xdotool's geometry report.
async function windowArea(windowId) {
  const geometry = await xdotool("getwindowgeometry", "--shell", windowId);
  const field = (name) => Number(new RegExp(`^${name}=(\\d+)$`, "m").exec(geometry)?.[1] ?? 0);
  return field("WIDTH") * field("HEIGHT");
}

// The largest visible window of process `pid` (a browser may keep small
// helper windows of its own beside the one that shows the page).
async function largestWindow(pid) {
  const ids = await waitFor(`a visible window of process ${pid}`, () =>
    xdotool("search", "--onlyvisible", "--pid", pid).catch(() => false),
  );
  let best;
  for (const id of ids.split("\n")) {
    const area = await windowArea(id).catch(() => 0);
    if (!best || area > best.area) best = { id, area };
  }
  return best.id;
}

// Records where the page last saw the pointer, and how often it has.
const installPointerProbe = `() => {
  if (!window.__orvalisPointer) {
    window.__orvalisPointer = { count: 0, x: 0, y: 0 };
    window.addEventListener('mousemove', (event) => {
      Object.assign(window.__orvalisPointer, {
        count: window.__orvalisPointer.count + 1,
        x: event.clientX,
        y: event.clientY,
      });
    }, true);
  }
  return window.__orvalisPointer.count;
}`;
const pointerSeen = `() => window.__orvalisPointer`;
const centreOf = `(selector) => {
  const element = document.querySelector(selector);
  if (!element) return null;
  const r = element.getBoundingClientRect();
  return [r.x + r.width / 2, r.y + r.height / 2];
}`;

// Input into the window of `pid` that shows the page of runtime `rt`
// (anything with `evaluate(source, ...args)`). Where the page lies in the
// window (below a menu bar, a toolbar, or nothing) is not assumed: the
// pointer is moved to a point of the window and the page says where it
// saw it.
export async function windowInput(rt, pid) {
  const windowId = await largestWindow(pid);
  const seenBefore = await rt.evaluate(installPointerProbe);
  // A point the pointer is not already at, or no motion event would come.
  const at = [320 + (Date.now() % 97), 300 + (Date.now() % 89)];
  await xdotool("mousemove", "--window", windowId, ...at);
  const seen = await waitFor(`${rt.name}: the page to see the pointer`, async () => {
    const pointer = await rt.evaluate(pointerSeen);
    return pointer.count > seenBefore && pointer;
  });
  const offset = [at[0] - seen.x, at[1] - seen.y];
  const windowPointOf = async (selector) => {
    const centre = await rt.evaluate(centreOf, selector);
    if (!centre) throw new Error(`${rt.name}: nothing in the page matches ${selector}`);
    return [Math.round(centre[0] + offset[0]), Math.round(centre[1] + offset[1])];
  };
  return {
    windowId,
    async click(selector) {
      await clickInWindow(windowId, await windowPointOf(selector));
    },
    // Puts the caret at the end of a text field, as a user would before
    // typing on.
    async focusEnd(selector) {
      await this.click(selector);
      await this.key("End");
    },
    // One key (an X key name: "1", "End", "Tab") to the focused element.
    async key(name) {
      await xdotool("windowfocus", "--sync", windowId);
      await xdotool("key", "--clearmodifiers", name);
    },
  };
}
