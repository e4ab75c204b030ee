// The three runtimes behind one interface. Each is started by exec through
// the stamp wrapper and shows the page on its own; an automation channel
// (WebDriver for the two WebKitGTK runtimes, the DevTools protocol for
// Chromium) is attached only afterwards, to read what the page recorded and
// to click and type.
import { spawn } from 'node:child_process';
import { readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { Session } from './webdriver.mjs';
import { startStamped, stopTree, sleep, tempDir } from './proc.mjs';

export const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
export const CHROMIUM = '/usr/bin/chromium';
export const WIDTH = 1280;
export const HEIGHT = 860;

const call = (source) => `return (${source}).apply(null, arguments);`;

let nextPort = 46000 + (process.pid % 1000) * 8;
const freshPort = () => nextPort++;

async function retry(what, fn, tries = 50, delayMs = 100) {
  for (let i = 1; ; i++) {
    try {
      return await fn();
    } catch (error) {
      if (i >= tries) throw new Error(`${what}: ${error.message}`);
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
    const inspector = `127.0.0.1:${freshPort()}`;
    const env = { ...process.env, ...this.extraEnv, WEBKIT_INSPECTOR_SERVER: inspector };
    this.process = await startStamped(this.argv, { env });
    const port = freshPort();
    this.driver = spawn('WebKitWebDriver', [`--port=${port}`, `--target=${inspector}`], { stdio: 'ignore' });
    this.base = `http://127.0.0.1:${port}`;
    return this.process;
  }

  // Takes a session and keeps only the window that shows the page: a
  // browser opens a new window for the session, which is closed again.
  async attach() {
    this.session = await retry(`${this.name}: WebDriver session`, () => Session.create(this.base, {}));
    const handles = await this.session.handles();
    let page;
    for (const handle of handles) {
      await this.session.switchTo(handle);
      const href = await this.session.execute('return location.href');
      if (href.startsWith(this.pageUrl) && page === undefined) page = handle;
      else await this.session.closeWindow();
    }
    if (page === undefined) throw new Error(`${this.name}: no window shows ${this.pageUrl}`);
    await this.session.switchTo(page);
    await this.session.setRect({ width: WIDTH, height: HEIGHT }).catch(() => {});
  }

  evaluate(source, ...args) {
    return this.session.execute(call(source), ...args);
  }

  async click(selector) {
    await this.session.click(await this.session.find(selector));
  }

  async press(selector, key) {
    await this.session.sendKeys(await this.session.find(selector), key);
  }

  async stop() {
    await this.session?.end().catch(() => {});
    if (this.process) await stopTree(this.process);
    this.driver?.kill('SIGTERM');
    this.session = this.process = this.driver = undefined;
  }
}

export function orvalisRuntime(binary, name = 'Orvalis', extraEnv = {}) {
  const runtime = new WebKitRuntime(name, [binary], 'orvalis://localhost/', extraEnv);
  // The app loads its page anew when its web process ends unasked.
  runtime.reloadsAfterCrash = true;
  return runtime;
}

export function miniBrowserRuntime(pageUrl) {
  return new WebKitRuntime('MiniBrowser', [MINIBROWSER, '--automation', pageUrl], pageUrl);
}

// The same MiniBrowser with its web process in the bubblewrap sandbox that
// Orvalis uses: the like-for-like floor.
export function sandboxedMiniBrowserRuntime(pageUrl, extraEnv = {}) {
  return new WebKitRuntime('MiniBrowser sandboxed', [MINIBROWSER, '--automation', pageUrl], pageUrl, {
    ...extraEnv,
    WEBKIT_FORCE_SANDBOX: '1',
  });
}

// Debian's Chromium as an app window, with a fresh profile for every start.
class ChromiumRuntime {
  constructor(pageUrl) {
    this.name = 'Chromium';
    this.pageUrl = pageUrl;
  }

  async start() {
    this.profile = tempDir('orvalis-bench-chromium-');
    this.process = await startStamped([
      CHROMIUM,
      '--no-sandbox',
      '--disable-gpu',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      `--user-data-dir=${this.profile}`,
      `--window-size=${WIDTH},${HEIGHT}`,
      '--remote-debugging-port=0',
      `--app=${this.pageUrl}`,
    ]);
    return this.process;
  }

  async attach() {
    const port = await retry('Chromium: DevTools port', () =>
      readFileSync(join(this.profile, 'DevToolsActivePort'), 'utf8').split('\n')[0],
    );
    this.browser = await chromium.connectOverCDP(`http://127.0.0.1:${port}`);
    this.page = await retry('Chromium: page', () => {
      const page = this.browser.contexts().flatMap((c) => c.pages()).find((p) => p.url().startsWith(this.pageUrl));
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
