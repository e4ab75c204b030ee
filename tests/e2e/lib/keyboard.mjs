// Keys typed into the real app's window at the window system (XTest, through
// xdotool), as a user types them, the same way on either toolkit (the
// driver's key actions reach the page on GTK 3 only); what has the focus is
// read through WebDriver.
import { pressKeys, waitFor } from "./app.mjs";

// xdotool's names.
export const KEY = { tab: "Tab", enter: "Return", space: "space" };

// How many keys the page has had, counted from the first call in a document.
const KEYS_HAD = `
  if (window.__keysHad === undefined) {
    window.__keysHad = 0;
    addEventListener("keydown", () => (window.__keysHad += 1), true);
  }
  return window.__keysHad;`;

// Types `key` into the app's window and waits until the page has had it.
// A key's own work (a Tab moving the focus, Enter pressing a button) is done
// in the same turn of the page as its keydown, so once the count moves it
// shows. `app` is { session, window }.
export async function press({ session, window }, key) {
  const before = await session.execute(KEYS_HAD);
  await pressKeys(window, key);
  await waitFor(`the page to have ${key}`, async () => (await session.execute(KEYS_HAD)) > before);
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
