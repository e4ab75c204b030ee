// Keys pressed on the real app through WebDriver actions (native key events
// on GTK 3), and what has the focus.
export const KEY = { tab: "\uE004", enter: "\uE007", space: " " };

// Presses and releases one key.
export function press(session, key) {
  return session.performActions([
    {
      type: "key",
      id: "keyboard",
      actions: [
        { type: "keyDown", value: key },
        { type: "keyUp", value: key },
      ],
    },
  ]);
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
