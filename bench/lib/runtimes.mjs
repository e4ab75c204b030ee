// The three runtimes behind one interface. Each is started by exec through
// the stamp wrapper and shows the page on its own; an automation channel
// (WebDriver for the two WebKitGTK runtimes, the DevTools protocol for
// Chromium) is attached only afterwards, to read what the page recorded and
// to click and type.
import { readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { CHROMIUM, CHROMIUM_FLAGS, connectChromium } from "../../tests/lib/chromium.mjs";
import { freePort } from "../../tests/lib/ports.mjs";
import { stopTree } from "../../tests/lib/process-tree.mjs";
import { sleep } from "../../tests/lib/wait.mjs";
import { Driver } from "../../tests/lib/webdriver.mjs";
import { startStamped, tempDir } from "./exec-stamp.mjs";

export const MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
export const WIDTH = 1280;
export const HEIGHT = 860;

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

  async click(selector) {
    await this.session.click(await this.session.findElement(selector));
  }

  async press(selector, key) {
    await this.session.sendKeys(await this.session.findElement(selector), key);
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

export function miniBrowserRuntime(pageUrl) {
  return new WebKitRuntime("MiniBrowser", [MINIBROWSER, "--automation", pageUrl], pageUrl);
}

// The same MiniBrowser with its web process in the bubblewrap sandbox that
// Orvalis uses: the like-for-like floor.
export function sandboxedMiniBrowserRuntime(pageUrl, extraEnv = {}) {
  return new WebKitRuntime(
    "MiniBrowser sandboxed",
    [MINIBROWSER, "--automation", pageUrl],
    pageUrl,
    {
      ...extraEnv,
      WEBKIT_FORCE_SANDBOX: "1",
    },
  );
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

  click(selector) {
    return this.page.click(selector);
  }

  press(selector, key) {
    return this.page.press(selector, key);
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
