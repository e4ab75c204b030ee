// Launching the real app for a test: under WebKitWebDriver (automation
// build) or as a plain process (release build), each with a fresh HOME so
// downloads and the engine's data land in a folder of the test's own.
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { processesNamed } from "./process-tree.mjs";
import { waitFor } from "./wait.mjs";
import { browserCapabilities, Driver } from "./webdriver.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));

export const ROOT = path.resolve(here, "../..");
export const AUTOMATION_BINARY =
  process.env.ORVALIS_E2E_AUTOMATION_BINARY ?? path.join(ROOT, "build/automation/orvalis");
export const RELEASE_BINARY =
  process.env.ORVALIS_E2E_RELEASE_BINARY ?? path.join(ROOT, "build/release/orvalis");
export const DIST = path.join(ROOT, "dist");
const EXIT_RECORDER = path.join(here, "exit-recorder.sh");

// A temporary HOME; the XDG folders follow it so nothing of the user's is
// read or written.
export function freshHome() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), "orvalis-e2e-"));
  const env = { ...process.env, HOME: home };
  for (const name of [
    "XDG_CONFIG_HOME",
    "XDG_DATA_HOME",
    "XDG_CACHE_HOME",
    "XDG_STATE_HOME",
    "XDG_DOWNLOAD_DIR",
  ]) {
    delete env[name];
  }
  return {
    home,
    env,
    downloads: path.join(home, "Downloads"),
    remove: () =>
      fs.rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 }),
  };
}

// A runtime folder (XDG_RUNTIME_DIR) of the run's own, private to the user
// as a desktop session's is. The engine's sandbox launcher writes its
// instance records there, and where the variable is unset into
// ~/.cache instead: a run with the tester's HOME would leave them there.
export function runtimeFolder() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "orvalis-runtime-"));
  return { dir, remove: () => fs.rmSync(dir, { recursive: true, force: true }) };
}

// The app of one test file, driven through WebDriver. The app runs behind
// exit-recorder.sh, so its exit status and standard output can be checked.
// `binary` stands in for the automation build (a wrapper that execs it, for
// instance); `env` is added to the app's environment; `prepareHome(home)`
// runs on the fresh HOME before the app starts.
export async function launchApp({
  binary = AUTOMATION_BINARY,
  env: extraEnv = {},
  prepareHome,
} = {}) {
  const home = freshHome();
  prepareHome?.(home.home);
  const statusFile = path.join(home.home, "exit-status");
  const stdoutFile = path.join(home.home, "stdout");
  const env = {
    ...home.env,
    ...extraEnv,
    ORVALIS_E2E_BINARY: binary,
    ORVALIS_E2E_STATUS: statusFile,
    ORVALIS_E2E_STDOUT: stdoutFile,
  };
  const driver = await Driver.start({ env });
  let session;
  try {
    session = await driver.newSession(browserCapabilities(EXIT_RECORDER));
    await waitFor("the page", () =>
      session.execute("return document.querySelectorAll('.nav-item').length > 0"),
    );
  } catch (error) {
    // Closing the window ends the app; the driver's end alone would leave it.
    await session?.closeWindow().catch(() => {});
    await session?.delete().catch(() => {});
    await driver.stop();
    home.remove();
    throw error;
  }

  let ended = false;
  return {
    session,
    home: home.home,
    downloads: home.downloads,
    // The app's exit status, once it has ended.
    async exitStatus() {
      const text = await waitFor(
        "the app to end",
        () => fs.existsSync(statusFile) && fs.readFileSync(statusFile, "utf8"),
      );
      ended = true;
      return Number(text.trim());
    },
    // The app's own process id (the driver's browser is the recorder).
    pid: () => waitFor("the app's process", () => processesNamed(driver.child.pid, "orvalis")[0]),
    stdout: () => fs.readFileSync(stdoutFile, "utf8"),
    // Standard error of the driver, which the app shares.
    stderr: () => driver.stderr(),
    // Ends the app by closing its window, and then the session. The session's
    // end alone does not do it on the GTK 4 build, whose driver often answers
    // it with "no such window" and leaves the app running; nor is the session
    // ended while the window closes (a traced GTK 4 app then stays). An app
    // that outlives its window fails the test, after the clean-up.
    async close() {
      let unended;
      if (!ended) {
        await session.closeWindow().catch(() => {});
        unended = await this.exitStatus().then(
          () => undefined,
          (error) => error,
        );
      }
      await session.delete().catch(() => {});
      await driver.stop();
      home.remove();
      if (unended) throw unended;
    },
  };
}

// Runs `script` (a function body ending with `done(value)`) asynchronously in
// the page; `done` is the callback WebDriver passes last.
export function inPage(session, body, args = []) {
  return session.executeAsync(`const done = arguments[arguments.length - 1]; ${body}`, args);
}

// The release build (or `binary`, another shipped build) as a user starts it,
// in the folder `cwd` (the test's own, when not given).
export function startRelease(args = [], env = freshHome().env, binary = RELEASE_BINARY, cwd) {
  const child = spawn(binary, args, { env, cwd, stdio: ["ignore", "pipe", "pipe"] });
  const output = { stdout: "", stderr: "" };
  child.stdout.on("data", (chunk) => (output.stdout += chunk));
  child.stderr.on("data", (chunk) => (output.stderr += chunk));
  const exited = new Promise((resolve) =>
    child.on("close", (code, signal) => resolve({ code, signal, ...output })),
  );
  return { child, exited };
}
