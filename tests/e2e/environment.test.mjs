// A hostile environment does not weaken the shipped app: variables that
// would switch off the web process's sandbox, load code of someone else's
// into the app or its engine's processes, open an inspector, or have a
// library write files where they say, are removed before GTK and WebKit
// start (the core's environment rule).
//
// Each build is started once with all of them set: every code-loading
// variable points at a marker library (or a cache or description file
// naming one) and every file-writing one at a folder of the test's own,
// each first shown to work on a plain program of the build's toolkit; the
// sandbox, injected-bundle, inspector and script-engine variables each
// have an effect of their own that the run would show. Every check names
// the variable at fault: markers and written files carry its name, and
// each of the other effects has one variable that causes it.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { after, before, describe, test } from "node:test";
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
import { BUILDS } from "../lib/builds.mjs";
import { within } from "../lib/wait.mjs";

const execute = promisify(execFile);

// The system's injected bundle of each engine API (BUILDS' `engine`).
const SYSTEM_BUNDLES = {
  4.1: "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/injected-bundle/libwebkit2gtkinjectedbundle.so",
  "6.0": "/usr/lib/x86_64-linux-gnu/webkitgtk-6.0/injected-bundle/libwebkitgtkinjectedbundle.so",
};

// The variables whose code a plain program of each toolkit (BUILDS' `name`)
// loads here, or under which a library writes files: GTK modules, input
// methods, image loaders, EGL and GL drivers, gio, iconv, and Mesa's shader
// debugging, which GTK 4 reaches by drawing its window with GL. GStreamer,
// GBM, libproxy, Mesa's shader replacements and failed SPIR-V have no such
// program on this machine; their variables are still set on the app and
// checked below.
const COMMON = [
  "GIO_EXTRA_MODULES",
  "GIO_MODULE_DIR",
  "GTK_PATH",
  "GTK_EXE_PREFIX",
  "GDK_PIXBUF_MODULE_FILE",
  "GCONV_PATH",
  "__EGL_VENDOR_LIBRARY_FILENAMES",
  "__EGL_VENDOR_LIBRARY_DIRS",
  "LIBGL_DRIVERS_PATH",
];
const CONTROLLED = {
  gtk3: [...COMMON, "GTK_MODULES", "GTK3_MODULES", "GTK_IM_MODULE_FILE"],
  gtk4: [
    ...COMMON,
    "MESA_SHADER_DUMP_PATH",
    "MESA_SHADER_CAPTURE_PATH",
    "MESA_GLSL",
    "GALLIUM_TRACE",
    "GALLIUM_HUD_DUMP_DIR",
    "GALLIUM_DDEBUG",
  ],
};

// Variables with an effect a run shows, each its own: the web process out of
// its sandbox or with debugging permissions in it, a bundle of someone
// else's (here a copy of the system's, so that the page still works), GTK's
// inspector beside the window, and a script-engine option that prints on
// standard error.
function weakeningVariables(home, build) {
  const folder = path.join(home, "bundle");
  fs.mkdirSync(folder);
  const bundle = SYSTEM_BUNDLES[build.engine];
  fs.copyFileSync(bundle, path.join(folder, path.basename(bundle)));
  return {
    WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS: "1",
    WEBKIT_ENABLE_DEBUG_PERMISSIONS_IN_SANDBOX: "1",
    WEBKIT_INJECTED_BUNDLE_PATH: folder,
    GTK_DEBUG: "interactive",
    JSC_dumpOptions: "1",
  };
}

const mappedFiles = (pid) =>
  fs
    .readFileSync(`/proc/${pid}/maps`, "utf8")
    .split("\n")
    .map((line) => line.split(/\s+/)[5])
    .filter((file) => file?.startsWith("/"));

const environmentEntries = (pid) =>
  fs.readFileSync(`/proc/${pid}/environ`, "utf8").split("\0").filter(Boolean);

// What `read` answers for a process, nothing for one that ended meanwhile.
const readable = (read) => (pid) => {
  try {
    return read(pid);
  } catch {
    return [];
  }
};

// Whether the web process runs inside bubblewrap: bwrap is its ancestor.
function sandboxed(app, tree, web) {
  const parent = new Map(tree.map((p) => [p.pid, p]));
  const ppid = (pid) =>
    Number(fs.readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ")[1]);
  for (let pid = web.pid; pid !== app; pid = ppid(pid)) {
    if (parent.get(pid)?.command === "bwrap") return true;
  }
  return false;
}

// The release build of `build` started once under every variable, with the
// controls' findings first: what each of the app's processes mapped and
// inherited, its windows, whether the page was drawn, and what was loaded,
// written and printed by the time it ended. The foreign code goes under
// `root`, the user's files under `home` (freshHome's).
async function hostileRun(build, root, home) {
  const run = {};
  const planted = await plantForeignCode(root, home.home, build.name);
  await planted.runControls(home.env);
  run.controlled = new Set(
    [...planted.marked(), ...planted.written()].map((found) => found.split(/[@ ]/)[0]),
  );
  planted.clear();

  const weakening = weakeningVariables(home.home, build);
  run.variables = [...planted.variables, ...Object.keys(weakening)];
  // The keyfile backend would store settings in ~/.config/glib-2.0.
  const env = { ...home.env, ...planted.env, ...weakening, GSETTINGS_BACKEND: "keyfile" };
  // A desktop session has its portal running before the app starts; on the
  // test's fresh session bus the app's start would otherwise wait for the
  // portal's own (which, on a busy machine, may take longer than a wait).
  await execute("gdbus", [
    ...["call", "--session", "--timeout", "120", "--dest", "org.freedesktop.portal.Desktop"],
    ...["--object-path", "/org/freedesktop/portal/desktop"],
    ...["--method", "org.freedesktop.DBus.Peer.Ping"],
  ]);
  const { child, exited } = startRelease([], env, build.release, planted.cwd);
  try {
    // xdotool's search fails outright when a window of an app that just
    // ended vanishes under it: it is asked again until the window is found.
    const window = await waitFor("the window", () => findWindow(child.pid).catch(() => false));
    // What was loaded is checked even when the page is not drawn; that
    // the app still works is checked on its own.
    run.drawn = await waitFor("the page to be drawn", () => pageDrawn(window)).then(
      () => true,
      () => false,
    );
    // Keys through the window: the input method handles them.
    await pressKeys(window, "Tab", "a");
    const tree = [{ pid: child.pid, command: "orvalis" }, ...(await descendants(child.pid))];
    run.commands = tree.map((p) => p.command);
    run.windows = (await visibleWindows(child.pid)).length;
    const web = tree.find((p) => p.command.startsWith("WebKitWebProces"));
    run.webSandboxed = web && sandboxed(child.pid, tree, web);
    run.webMaps = web ? readable(mappedFiles)(web.pid) : [];
    run.loaded = tree.flatMap(({ pid, command }) =>
      readable(mappedFiles)(pid)
        .filter((file) => file.startsWith(root))
        .map((file) => `${command} maps ${path.relative(root, file)}`),
    );
    // The engine's processes start from the app's environment as it is
    // after the removals. (The app's own /proc environ shows what it was
    // started with, whatever it removed since.)
    run.engine = tree
      .slice(1)
      .map(({ pid, command }) => ({ command, environ: readable(environmentEntries)(pid) }));
  } finally {
    child.kill("SIGTERM");
  }
  run.stderr = (await within(exited, "the app to end after SIGTERM")).stderr;
  run.marked = planted.marked();
  run.written = planted.written();
  return run;
}

for (const build of BUILDS) {
  describe(build.toolkit, () => {
    let root;
    let home;
    let run;
    before(async () => {
      root = fs.mkdtempSync(path.join(os.tmpdir(), "orvalis-foreign-"));
      home = freshHome();
      run = await hostileRun(build, root, home);
    });
    after(() => {
      home?.remove();
      if (root) fs.rmSync(root, { recursive: true, force: true });
    });

    test("a plain program of the toolkit loads the marker, or writes files, under each controlled variable", () => {
      assert.deepEqual(
        CONTROLLED[build.name].filter((variable) => !run.controlled.has(variable)),
        [],
      );
    });

    test("the sandbox, injected-bundle, inspector and script-engine variables have no effect on the shipped app", () => {
      assert.equal(run.windows, 1, "one window: no inspector beside it (GTK_DEBUG)");
      assert.ok(run.webSandboxed !== undefined, `a web process: ${run.commands.join(", ")}`);
      assert.ok(
        run.webSandboxed,
        "the web process runs under bwrap (WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS)",
      );
      assert.deepEqual(
        [...new Set(run.webMaps.filter((file) => file.endsWith("injectedbundle.so")))],
        [SYSTEM_BUNDLES[build.engine]],
        "the system's bundle only (WEBKIT_INJECTED_BUNDLE_PATH)",
      );
      assert.doesNotMatch(run.stderr, /dumpOptions=1/, "no engine option taken (JSC_dumpOptions)");
    });

    test("code-loading variables load nothing into any process of the shipped app, and file-writing ones write nothing", () => {
      assert.ok(
        run.commands.some((command) => command.startsWith("WebKitNetworkPr")),
        `a network process: ${run.commands.join(", ")}`,
      );
      assert.deepEqual(
        [...new Set(run.loaded)],
        [],
        "marker libraries mapped by the app's processes",
      );
      assert.deepEqual(run.marked, [], "marker files written by the app's processes");
      assert.deepEqual(run.written, [], "files written where the variables say");
    });

    test("the engine's processes inherit none of the variables, and the values the app sets replace the environment's", () => {
      assert.deepEqual(
        [
          ...new Set(
            run.engine.flatMap(({ command, environ }) =>
              environ
                .map((entry) => entry.split("=")[0])
                .filter((name) => run.variables.includes(name))
                .map((name) => `${command} has ${name}`),
            ),
          ),
        ],
        [],
      );
      const forced = ["GSETTINGS_BACKEND=memory", "MESA_SHADER_CACHE_DISABLE=true"];
      const engine = run.engine.filter(({ command }) => command.startsWith("WebKit"));
      assert.deepEqual(
        engine.map(({ command, environ }) => [
          command,
          forced.filter((entry) => !environ.includes(entry)),
        ]),
        engine.map(({ command }) => [command, []]),
      );
    });

    test("the app still works in that environment: the page is drawn in its one window", () => {
      assert.ok(run.drawn, "the page is drawn");
      assert.equal(run.windows, 1);
    });
  });
}
