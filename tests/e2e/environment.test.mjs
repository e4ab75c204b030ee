// A hostile environment does not weaken the shipped app: variables that
// would switch off the web process's sandbox, load code of someone else's
// into the app or its web process, or open an inspector, are removed before
// GTK and WebKit start. Each row sets one of them on the release build and
// checks that it had no effect: one window, the web process sandboxed, born
// without the variable, with the system's injected bundle, no foreign GTK
// module, and no engine option taken.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { promisify } from "node:util";
import { test } from "node:test";
import {
  descendants,
  findWindow,
  freshHome,
  pageDrawn,
  startRelease,
  visibleWindows,
  waitFor,
} from "./lib/app.mjs";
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

const environmentNames = (pid) =>
  fs
    .readFileSync(`/proc/${pid}/environ`, "utf8")
    .split("\0")
    .map((entry) => entry.split("=")[0]);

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
