// Keys typed into the real app's window at the window system (XTest, through
// xdotool), as a user types them, the same way on either toolkit (the
// driver's key actions reach the page on GTK 3 only); what has the focus is
// read through WebDriver.
import { pressKeys, waitFor } from "./app.mjs";

// xdotool's names.
export const KEY = {
  tab: "Tab",
  enter: "Return",
  space: "space",
  home: "Home",
  backspace: "BackSpace",
  selectAll: "ctrl+a",
};

// The keys that type `text` (digits, "-" and "."), one name each.
const CHARACTER_KEYS = { "-": "minus", ".": "period" };
export const typed = (text) => [...text].map((character) => CHARACTER_KEYS[character] ?? character);

// How many keys the page has had, counted from the first call in a document:
// the releases of keys other than modifiers. A release comes after the
// key's own work, and it comes for every key, where the press of a
// shortcut the window takes (Ctrl+A, the menu's Select All) never reaches
// the page.
const KEYS_HAD = `
  if (window.__keysHad === undefined) {
    window.__keysHad = 0;
    const modifiers = ["Control", "Shift", "Alt", "Meta", "AltGraph"];
    addEventListener("keyup", (e) => modifiers.includes(e.key) || (window.__keysHad += 1), true);
  }
  return window.__keysHad;`;

// Types each of `keys` into the app's window in turn, and waits after each
// until the page has had it. A key's own work (a Tab moving the focus, Enter
// or Space pressing a button, a character entering a field and the page's
// answer to its input event) is done in the page before its release is
// dispatched, so once the count moves it shows. `app` is { session, window }.
export async function press({ session, window }, ...keys) {
  const before = await session.execute(KEYS_HAD);
  for (const [index, key] of keys.entries()) {
    await pressKeys(window, key);
    await waitFor(
      `the page to have ${key}`,
      async () => (await session.execute(KEYS_HAD)) > before + index,
    );
  }
}

// An element as the user tells it apart: its tag and its name (aria-label,
// else its label's text, else its own text); "none" when nothing in the page
// has the focus.
export function describe(element) {
  if (!element || element === document.body || element === document.documentElement) return "none";
  const name =
    element.getAttribute("aria-label") ?? (element.labels?.[0] ?? element).textContent.trim();
  return `${element.tagName.toLowerCase()} ${name}`;
}

export const focused = (session) => session.execute(`return (${describe})(document.activeElement)`);
