// Debian's Chromium driven by playwright-core; never a downloaded browser.
// The page tests run one headless browser per test file, each test opening
// its own pages in it; the benchmark starts the same binary with the same
// flags as an app window of its own and attaches afterwards.
import { after, before } from "node:test";
import { chromium } from "playwright-core";
import { laterValue } from "./later.mjs";
import { startPageServer } from "./page-server.mjs";

export const CHROMIUM = "/usr/bin/chromium";
// No sandbox (the tests run as root), no GPU, nothing fetched by the
// browser for itself.
export const CHROMIUM_FLAGS = [
  "--no-sandbox",
  "--disable-gpu",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];
const HEADLESS_ARGS = [...CHROMIUM_FLAGS, "--disable-quic"];

// The DevTools connection to a Chromium started with
// --remote-debugging-port=PORT.
export const connectChromium = (port) => chromium.connectOverCDP(`http://127.0.0.1:${port}`);

export const DEFAULT_VIEWPORT = { width: 1280, height: 860 };

// Starts the page server and the browser together; stop() ends both.
export async function startHarness() {
  const server = await startPageServer();
  let browser;
  try {
    browser = await chromium.launch({
      executablePath: CHROMIUM,
      headless: true,
      args: HEADLESS_ARGS,
    });
  } catch (err) {
    await server.close();
    throw err;
  }
  return {
    server,
    browser,
    stop: async () => {
      await browser.close();
      await server.close();
    },
  };
}

// The harness and one page of the app in it (openApp's `viewport` and
// `contextOptions`) for the tests of a file: started before them and closed
// after them. Both stand for what the `before` hook makes.
export function pageForFile(viewport, contextOptions) {
  let harness;
  let app;
  before(async () => {
    harness = await startHarness();
    app = await openApp(harness, viewport, contextOptions);
  });
  after(async () => {
    await app?.close();
    await harness?.stop();
  });
  return {
    harness: laterValue(() => harness, "the file's browser"),
    app: laterValue(() => app, "the file's page"),
  };
}

// Records, from before the first page script runs, every content-security
// violation the page reports.
function watchPolicy() {
  window.__policyViolations = [];
  document.addEventListener("securitypolicyviolation", (event) => {
    window.__policyViolations.push(`${event.effectiveDirective} ${event.blockedURI}`);
  });
}

// Opens the app at the given viewport and waits until the frame is mounted;
// `contextOptions` go to the browser context (for instance acceptDownloads).
// problems() lists policy violations, uncaught page errors and console errors
// seen so far.
export async function openApp(harness, viewport = DEFAULT_VIEWPORT, contextOptions = {}) {
  const context = await harness.browser.newContext({ ...contextOptions, viewport });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (err) => errors.push(`page error: ${err.message}`));
  page.on("console", (msg) => {
    if (msg.type() === "error") errors.push(`console error: ${msg.text()}`);
  });
  await page.addInitScript(watchPolicy);
  const response = await page.goto(`${harness.server.origin}/index.html`);
  await page.waitForSelector(".app-shell main.screen");
  return {
    page,
    response,
    problems: async () => [
      ...(await page.evaluate(() => window.__policyViolations)).map(
        (v) => `policy violation: ${v}`,
      ),
      ...errors,
    ],
    close: () => context.close(),
  };
}
