// The app as a screen reader meets it: the accessibility bus on the test's
// session bus, and the app's accessibility tree read over AT-SPI by a small
// Python client (atspi.py).
import { execFile, execFileSync, spawn } from "node:child_process";
import path from "node:path";
import readline from "node:readline";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { waitFor } from "./app.mjs";

const run = promisify(execFile);
const here = path.dirname(fileURLToPath(import.meta.url));
const BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher";
// Debian's interpreter: the bindings are Debian packages (python3-pyatspi),
// which another python on PATH would not see.
const PYTHON = "/usr/bin/python3";

// Whether the WebKitGTK 6.0 that `binary` links plugs the page's tree into
// the window's: it does so through GTK's AT-SPI socket (GTK 4.14 on), so an
// engine built without one calls no gtk_at_spi_socket_new.
export function engineEmbedsPageInGtk4Tree(binary) {
  const linked = execFileSync("ldd", [binary], { encoding: "utf8" });
  const engine = linked.match(/libwebkitgtk-6\.0\.so\S* => (\S+)/)?.[1];
  if (!engine) throw new Error(`${binary} links no WebKitGTK 6.0:\n${linked}`);
  const called = execFileSync("nm", ["--dynamic", "--undefined-only", engine], {
    encoding: "utf8",
    maxBuffer: 64 << 20,
  });
  return /\sgtk_at_spi_socket_new\b/.test(called);
}

async function busOwned() {
  const { stdout } = await run("dbus-send", [
    "--session",
    "--print-reply",
    "--dest=org.freedesktop.DBus",
    "/org/freedesktop/DBus",
    "org.freedesktop.DBus.NameHasOwner",
    "string:org.a11y.Bus",
  ]);
  return /boolean true/.test(stdout);
}

// Starts the accessibility bus launcher on the session bus and waits until
// it owns its name; stop() ends it.
export async function startAccessibilityBus() {
  if (!process.env.DBUS_SESSION_BUS_ADDRESS)
    throw new Error("no session bus: run under tools/with-display.sh");
  const launcher = spawn(BUS_LAUNCHER, ["--launch-immediately"], { stdio: "ignore" });
  const exited = new Promise((resolve) => launcher.once("exit", resolve));
  await waitFor("the accessibility bus", busOwned);
  return {
    async stop() {
      if (launcher.exitCode === null && launcher.signalCode === null) launcher.kill("SIGTERM");
      await exited;
    },
  };
}

// Environment for the app and the client: the bridge must not be switched off.
export function withAccessibility(env) {
  const copy = { ...env };
  delete copy.NO_AT_BRIDGE;
  return copy;
}

// A client reading the accessibility tree of process `pid`:
// tree() gives the root node, press(name) activates the push button `name`;
// menu() gives the main window's menu bar, titles() where its submenu
// titles lie in the window, activate(title, label) chooses an item of it;
// windows() gives the app's top-level windows.
export function accessibilityClient(pid) {
  const env = { ...withAccessibility(process.env) };
  for (const name of ["PYTHONPATH", "PYTHONHOME", "PYTHONSTARTUP"]) delete env[name];
  const child = spawn(PYTHON, [path.join(here, "atspi.py"), String(pid)], {
    env,
    stdio: ["pipe", "pipe", "pipe"],
  });
  let stderr = "";
  child.stderr.on("data", (chunk) => (stderr += chunk));
  const lines = readline.createInterface({ input: child.stdout })[Symbol.asyncIterator]();
  const exited = new Promise((resolve) => child.once("exit", resolve));

  async function ask(request) {
    child.stdin.write(JSON.stringify(request) + "\n");
    const { value, done } = await lines.next();
    if (done) throw new Error(`AT-SPI client ended: ${stderr}`);
    const reply = JSON.parse(value);
    if (reply.error) throw new Error(`AT-SPI: ${reply.error}`);
    return reply;
  }

  return {
    tree: async () => (await ask({ cmd: "tree" })).tree,
    press: (name) => ask({ cmd: "press", name }),
    menu: async () => (await ask({ cmd: "menu" })).menu,
    titles: async () => (await ask({ cmd: "titles" })).titles,
    activate: (menu, item) => ask({ cmd: "activate", menu, item }),
    windows: async () => (await ask({ cmd: "windows" })).windows,
    async close() {
      child.stdin.end();
      await exited;
    },
  };
}

// Every node of a tree, depth first, in document order.
export function* nodes(root) {
  yield root;
  for (const child of root.children) yield* nodes(child);
}

// The nodes of a tree with role `role`.
export const byRole = (root, role) => [...nodes(root)].filter((n) => n.role === role);

// The title of the screen the page shows, as a screen reader reads it: its
// heading of level 1; undefined while there is no page.
export async function shownTitle(client) {
  const [doc] = byRole(await client.tree(), "document web");
  return doc && byRole(doc, "heading").find((h) => h.attributes.level === "1")?.name;
}

// GTK's modifier names in a key binding, in the order its menus show them.
const MODIFIERS = [
  ["Shift", "Shift"],
  ["Primary", "Ctrl"],
  ["Control", "Ctrl"],
  ["Alt", "Alt"],
];

// A menu item's key binding (";;<Primary><Shift>z") as its menu shows the
// shortcut ("Shift+Ctrl+Z"); "" for none.
export function shortcutText(binding) {
  const accelerator = binding.split(";").at(-1);
  if (!accelerator) return "";
  const modifiers = new Set([...accelerator.matchAll(/<(\w+)>/g)].map((match) => match[1]));
  const key = accelerator.replace(/<\w+>/g, "");
  const shown = MODIFIERS.filter(([name]) => modifiers.has(name)).map(([, label]) => label);
  return [...new Set(shown), key.length === 1 ? key.toUpperCase() : key].join("+");
}
