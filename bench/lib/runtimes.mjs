// The runtimes of a session behind one interface, described as data: each
// build of the app (tests/lib/builds.mjs) beside its engine floor (Debian's
// MiniBrowser of the engine API that build uses, its web process
// sandboxed as the app's is), then Chromium. Each is started by exec
// through the stamp wrapper and shows the page on its own; an automation
// channel (WebDriver for the WebKitGTK runtimes, the DevTools protocol for
// Chromium) is attached only afterwards, to read what the page recorded.
// Clicks and keys go through the window system (window-input.mjs).
import { readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { BUILDS } from "../../tests/lib/builds.mjs";
import { CHROMIUM, CHROMIUM_FLAGS, connectChromium } from "../../tests/lib/chromium.mjs";
import { freePort } from "../../tests/lib/ports.mjs";
import { stopTree } from "../../tests/lib/process-tree.mjs";
import { sleep } from "../../tests/lib/wait.mjs";
import { Driver } from "../../tests/lib/webdriver.mjs";
import { startStamped, tempDir } from "./exec-stamp.mjs";
import { windowInput } from "./window-input.mjs";

export const WIDTH = 1280;
export const HEIGHT = 860;

// Each engine API's MiniBrowser as the floor the app's build on that API is
// held against. 4.1's runs its web process unsandboxed unless told
// otherwise; 6.0's always sandboxes it.
export const FLOORS = {
  4.1: {
    name: "MiniBrowser 4.1 sandboxed",
    binary: "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
    env: { WEBKIT_FORCE_SANDBOX: "1" },
  },
  "6.0": {
    name: "MiniBrowser 6.0",
    binary: "/usr/lib/x86_64-linux-gnu/webkitgtk-6.0/MiniBrowser",
    env: {},
  },
};

// The app's builds as the benchmark names them, each with its floor.
export const BENCH_BUILDS = BUILDS.map((build) => ({
  name: `Orvalis ${build.toolkit}`,
  toolkit: build.toolkit,
  binary: build.automation,
  floor: FLOORS[build.engine],
}));

const call = (source) => `return (${source}).apply(null, arguments);`;

async function retry(what, fn, tries = 50, delayMs = 100) {
  for (let i = 1; ; i++) {
    try {
      return await fn();
    } catch (error) {
      if (i >= tries) throw new Error(`${what}: ${error.message}`, { cause: error });
      await sleep(delayMs);
    }
  }
}

// A WebKitGTK program that honours WEBKIT_INSPECTOR_SERVER and takes a
// WebDriver session through WebKitWebDriver --target.
class WebKitRuntime {
  constructor(name, argv, pageUrl, extraEnv = {}) {
    this.name = name;
    this.argv = argv;
    this.pageUrl = pageUrl;
    this.extraEnv = extraEnv;
  }

  async start() {
    const inspector = `127.0.0.1:${await freePort()}`;
    const env = { ...process.env, ...this.extraEnv, WEBKIT_INSPECTOR_SERVER: inspector };
    this.process = await startStamped(this.argv, { env });
    this.driver = await Driver.start({ target: inspector });
    return this.process;
  }

  // Takes a session and keeps only the window that shows the page: a
  // browser opens a new window for the session, which is closed again.
  async attach() {
    this.session = await retry(`${this.name}: WebDriver session`, () => this.driver.newSession());
    const handles = await this.session.windowHandles();
    let page;
    for (const handle of handles) {
      await this.session.switchToWindow(handle);
      const href = await this.session.execute("return location.href");
      if (href.startsWith(this.pageUrl) && page === undefined) page = handle;
      else await this.session.closeWindow();
    }
    if (page === undefined) throw new Error(`${this.name}: no window shows ${this.pageUrl}`);
    await this.session.switchToWindow(page);
    await this.session.setWindowRect({ width: WIDTH, height: HEIGHT }).catch(() => {});
  }

  evaluate(source, ...args) {
    return this.session.execute(call(source), args);
  }

  // Clicks and keys for the page this runtime shows.
  input() {
    return windowInput(this, this.process.pid);
  }

  async stop() {
    await this.session?.delete().catch(() => {});
    if (this.process) await stopTree(this.process);
    await this.driver?.stop();
    this.session = this.process = this.driver = undefined;
  }
}

export function orvalisRuntime(binary, name = "Orvalis", extraEnv = {}) {
  const runtime = new WebKitRuntime(name, [binary], "orvalis://localhost/", extraEnv);
  // The app loads its page anew when its web process ends unasked.
  runtime.reloadsAfterCrash = true;
  return runtime;
}

// An engine floor (FLOORS) showing `pageUrl`; `extraEnv` is added to its
// own environment.
export function miniBrowserRuntime(floor, pageUrl, extraEnv = {}) {
  return new WebKitRuntime(floor.name, [floor.binary, "--automation", pageUrl], pageUrl, {
    ...extraEnv,
    ...floor.env,
  });
}

// Debian's Chromium as an app window, with a fresh profile for every start.
class ChromiumRuntime {
  constructor(pageUrl) {
    this.name = "Chromium";
    this.pageUrl = pageUrl;
  }

  async start() {
    this.profile = tempDir("orvalis-bench-chromium-");
    this.process = await startStamped([
      CHROMIUM,
      ...CHROMIUM_FLAGS,
      `--user-data-dir=${this.profile}`,
      `--window-size=${WIDTH},${HEIGHT}`,
      "--remote-debugging-port=0",
      `--app=${this.pageUrl}`,
    ]);
    return this.process;
  }

  async attach() {
    const port = await retry(
      "Chromium: DevTools port",
      () => readFileSync(join(this.profile, "DevToolsActivePort"), "utf8").split("\n")[0],
    );
    this.browser = await connectChromium(port);
    this.page = await retry("Chromium: page", () => {
      const page = this.browser
        .contexts()
        .flatMap((c) => c.pages())
        .find((p) => p.url().startsWith(this.pageUrl));
      if (!page) throw new Error(`no page shows ${this.pageUrl}`);
      return page;
    });
  }

  evaluate(source, ...args) {
    return this.page.evaluate(`(${source}).apply(null, ${JSON.stringify(args)})`);
  }

  input() {
    return windowInput(this, this.process.pid);
  }

  async stop() {
    await this.browser?.close().catch(() => {});
    if (this.process) await stopTree(this.process);
    if (this.profile) rmSync(this.profile, { recursive: true, force: true });
    this.browser = this.page = this.process = this.profile = undefined;
  }
}

export function chromiumRuntime(pageUrl) {
  return new ChromiumRuntime(pageUrl);
}

// The runtimes of one session in the order they take turns: each build of
// the app whose binary is there, beside its floor, then Chromium.
// `floorEnv` is added to every floor's environment.
export function sessionRuntimes(pageUrl, { has = () => true, floorEnv = {} } = {}) {
  return [
    ...BENCH_BUILDS.filter((build) => has(build.binary)).flatMap((build) => [
      orvalisRuntime(build.binary, build.name),
      miniBrowserRuntime(build.floor, pageUrl, floorEnv),
    ]),
    chromiumRuntime(pageUrl),
  ];
}
