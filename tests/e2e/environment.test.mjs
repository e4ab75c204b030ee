// A hostile environment does not weaken the shipped app: variables that
// would switch off the web process's sandbox, load code of someone else's
// into the app or its engine's processes, or open an inspector, are removed
// before GTK and WebKit start (the core's environment rule). Each row of the
// first test sets one of them on the release build and checks that it had no
// effect: one window, the web process sandboxed, born without the variable,
// with the system's injected bundle, no foreign GTK module, and no engine
// option taken. The second sets every code-loading variable at once, each
// pointing at a marker library that a plain program is first shown to load.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { promisify } from "node:util";
import { test } from "node:test";
import os from "node:os";
import {
  descendants,
  findWindow,
  freshHome,
  pageDrawn,
  pressKeys,
  startRelease,
  visibleWindows,
  waitFor,
} from "./lib/app.mjs";
import { plantForeignCode } from "./lib/foreign-code.mjs";
import { within } from "../lib/wait.mjs";

const run = promisify(execFile);
const SYSTEM_BUNDLE =
  "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/injected-bundle/libwebkit2gtkinjectedbundle.so";

// The app's process and its web process, once the page has been drawn.
// Answers what the app wrote on standard error.
async function withRelease(env, check) {
  const home = freshHome();
  const { child, exited } = startRelease([], { ...home.env, ...(await env(home.home)) });
  try {
    // xdotool's search fails outright when a window of an app that just
    // ended vanishes under it: it is asked again until the window is found.
    const window = await waitFor("the window", () => findWindow(child.pid).catch(() => false));
    await waitFor("the page to be drawn", () => pageDrawn(window));
    const tree = await descendants(child.pid);
    const web = tree.find((p) => p.command.startsWith("WebKitWebProces"));
    await check({ app: child.pid, tree, web, window });
  } finally {
    child.kill("SIGTERM");
    home.remove();
  }
  return (await within(exited, "the app to end after SIGTERM")).stderr;
}

const mappedFiles = (pid) =>
  fs
    .readFileSync(`/proc/${pid}/maps`, "utf8")
    .split("\n")
    .map((line) => line.split(/\s+/)[5])
    .filter((file) => file?.startsWith("/"));

const environmentEntries = (pid) =>
  fs.readFileSync(`/proc/${pid}/environ`, "utf8").split("\0").filter(Boolean);

const environmentNames = (pid) => environmentEntries(pid).map((entry) => entry.split("=")[0]);

// Whether the web process runs inside bubblewrap: bwrap is its ancestor.
function sandboxed({ app, tree, web }) {
  const parent = new Map(tree.map((p) => [p.pid, p]));
  const ppid = (pid) =>
    Number(fs.readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ")[1]);
  for (let pid = web.pid; pid !== app; pid = ppid(pid)) {
    if (parent.get(pid)?.command === "bwrap") return true;
  }
  return false;
}

// A GTK module that would be loaded into the app; built by the test.
async function buildModule(home) {
  const source = path.join(home, "module.c");
  const library = path.join(home, "libforeign-module.so");
  fs.writeFileSync(
    source,
    "void gtk_module_init(int *argc, char ***argv) { (void)argc; (void)argv; }\n",
  );
  await run("cc", ["-shared", "-fPIC", "-o", library, source]);
  return library;
}

test("sandbox, bundle, module and inspector variables have no effect on the shipped app", async (t) => {
  const cases = [
    [
      "WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS",
      () => ({ WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS: "1" }),
    ],
    [
      "WEBKIT_ENABLE_DEBUG_PERMISSIONS_IN_SANDBOX",
      () => ({ WEBKIT_ENABLE_DEBUG_PERMISSIONS_IN_SANDBOX: "1" }),
    ],
    [
      "WEBKIT_INJECTED_BUNDLE_PATH",
      (home) => {
        const folder = path.join(home, "bundle");
        fs.mkdirSync(folder);
        fs.copyFileSync(SYSTEM_BUNDLE, path.join(folder, path.basename(SYSTEM_BUNDLE)));
        return { WEBKIT_INJECTED_BUNDLE_PATH: folder };
      },
    ],
    ["GTK_DEBUG", () => ({ GTK_DEBUG: "interactive" })],
    ["GTK_MODULES", async (home) => ({ GTK_MODULES: await buildModule(home) })],
    ["GTK3_MODULES", async (home) => ({ GTK3_MODULES: await buildModule(home) })],
    // JavaScriptCore takes any JSC_<option> from the environment; this one
    // would show on standard error.
    ["JSC_dumpOptions", () => ({ JSC_dumpOptions: "1" })],
  ];
  for (const [name, env] of cases) {
    await t.test(name, async () => {
      const stderr = await withRelease(env, async (found) => {
        assert.equal(
          (await visibleWindows(found.app)).length,
          1,
          "one window: no inspector beside it",
        );
        assert.ok(found.web, `a web process: ${found.tree.map((p) => p.command).join(", ")}`);
        assert.ok(sandboxed(found), "the web process runs under bwrap");
        // The engine's processes are started from the app's environment as
        // it is after start-up: the variable must be gone from it.
        assert.deepEqual(
          environmentNames(found.web.pid).filter((entry) => entry === name),
          [],
        );
        const bundles = mappedFiles(found.web.pid).filter((file) =>
          file.endsWith("injectedbundle.so"),
        );
        assert.deepEqual([...new Set(bundles)], [SYSTEM_BUNDLE]);
        assert.deepEqual(
          mappedFiles(found.app).filter((file) => file.includes("foreign-module")),
          [],
        );
      });
      assert.doesNotMatch(stderr, /dumpOptions=1/);
    });
  }
});

// The variables whose code a plain program loads here (GTK 3, EGL, gio,
// iconv). GStreamer, GBM and libproxy have no such program on this machine;
// their variables are still set on the app and checked below.
const CONTROLLED = [
  "GIO_EXTRA_MODULES",
  "GIO_MODULE_DIR",
  "GTK_MODULES",
  "GTK3_MODULES",
  "GTK_PATH",
  "GTK_EXE_PREFIX",
  "GTK_IM_MODULE_FILE",
  "GDK_PIXBUF_MODULE_FILE",
  "GCONV_PATH",
  "__EGL_VENDOR_LIBRARY_FILENAMES",
  "__EGL_VENDOR_LIBRARY_DIRS",
  "LIBGL_DRIVERS_PATH",
];

test("code-loading variables load nothing into any process of the shipped app", async () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "orvalis-foreign-"));
  const home = freshHome();
  try {
    const planted = await plantForeignCode(root, home.home);
    await planted.runControls(home.env);
    const loadedByControls = new Set(planted.marked().map((marker) => marker.split("@")[0]));
    assert.deepEqual(
      CONTROLLED.filter((variable) => !loadedByControls.has(variable)),
      [],
      "a plain program loads the marker under each of these variables",
    );
    fs.rmSync(planted.markers, { recursive: true });
    fs.mkdirSync(planted.markers);

    // The keyfile backend would store settings in ~/.config/glib-2.0.
    const { child, exited } = startRelease([], {
      ...home.env,
      ...planted.env,
      GSETTINGS_BACKEND: "keyfile",
    });
    try {
      const window = await waitFor("the window", () => findWindow(child.pid).catch(() => false));
      // What was loaded is checked even when the page is not drawn; that
      // the app still works is checked last.
      const drawn = await waitFor("the page to be drawn", () => pageDrawn(window)).then(
        () => true,
        () => false,
      );
      // Keys through the window: the input method handles them.
      await pressKeys(window, "Tab", "a");
      const tree = [{ pid: child.pid, command: "orvalis" }, ...(await descendants(child.pid))];
      assert.ok(
        tree.some((p) => p.command.startsWith("WebKitNetworkPr")),
        `a network process: ${tree.map((p) => p.command).join(", ")}`,
      );
      const readable = (read) => (pid) => {
        try {
          return read(pid);
        } catch {
          return []; // ended meanwhile
        }
      };
      const loaded = tree.flatMap(({ pid, command }) =>
        readable(mappedFiles)(pid)
          .filter((file) => file.startsWith(root))
          .map((file) => `${command} maps ${path.relative(root, file)}`),
      );
      assert.deepEqual([...new Set(loaded)], [], "marker libraries mapped by the app's processes");
      assert.deepEqual(planted.marked(), [], "marker files written by the app's processes");
      // The engine's processes start from the app's environment as it is
      // after the removals. (The app's own /proc environ shows what it was
      // started with, whatever it removed since.)
      const inherited = tree.slice(1).flatMap(({ pid, command }) =>
        readable(environmentNames)(pid)
          .filter((name) => planted.variables.includes(name))
          .map((name) => `${command} has ${name}`),
      );
      assert.deepEqual([...new Set(inherited)], []);
      // The values the app sets for itself replace the environment's.
      const forced = ["GSETTINGS_BACKEND=memory", "MESA_SHADER_CACHE_DISABLE=true"];
      const engine = tree.filter((p) => p.command.startsWith("WebKit"));
      assert.deepEqual(
        engine.map(({ pid, command }) => [
          command,
          forced.filter((entry) => !readable(environmentEntries)(pid).includes(entry)),
        ]),
        engine.map(({ command }) => [command, []]),
      );
      assert.ok(drawn, "the page is drawn");
      assert.equal((await visibleWindows(child.pid)).length, 1);
    } finally {
      child.kill("SIGTERM");
      await exited;
    }
  } finally {
    home.remove();
    fs.rmSync(root, { recursive: true, force: true });
  }
});
