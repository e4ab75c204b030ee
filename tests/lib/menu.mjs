// The application menu as a user sees it in the window: the submenus in
// order, each with its title and its items in order. An item has its label,
// the shortcut the menu shows beside it (none when absent), and is marked
// disabled when it cannot be chosen; SEPARATOR stands for a separator line.
// On this desktop Services and Hide Others have nothing to act on, so they
// are shown but disabled; Hide and Minimize both minimize the window, and
// Zoom maximizes it or gives it back its size.
export const SEPARATOR = "separator";

const item = (label, shortcut) => (shortcut ? { label, shortcut } : { label });
const disabled = (label) => ({ label, disabled: true });

export const APP_MENU = [
  {
    title: "Orvalis",
    items: [
      item("About"),
      SEPARATOR,
      disabled("Services"),
      SEPARATOR,
      item("Hide"),
      disabled("Hide Others"),
      SEPARATOR,
      item("Quit", "Ctrl+Q"),
    ],
  },
  { title: "File", items: [item("Close Window", "Ctrl+W")] },
  {
    title: "Edit",
    items: [
      item("Undo", "Ctrl+Z"),
      item("Redo", "Shift+Ctrl+Z"),
      SEPARATOR,
      item("Cut", "Ctrl+X"),
      item("Copy", "Ctrl+C"),
      item("Paste", "Ctrl+V"),
      item("Select All", "Ctrl+A"),
    ],
  },
  { title: "View", items: [item("Toggle Full Screen", "F11")] },
  {
    title: "Window",
    items: [item("Minimize", "Ctrl+M"), item("Zoom"), SEPARATOR, item("Close Window", "Ctrl+W")],
  },
  { title: "Help", items: [] },
];

// What the About window shows: the product's name and its version.
export const ABOUT = { name: "Orvalis", version: "0.1.0" };
