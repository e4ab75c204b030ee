// WebKitWebDriver, spoken to through WebdriverIO's protocol client (the
// `webdriver` package): the driver process, its sessions, and the commands
// the tests and the benchmark use, on element ids as the protocol has them.
import { spawn } from "node:child_process";
import net from "node:net";
import logger from "@wdio/logger";
import WebDriver from "webdriver";
import { freePort } from "./ports.mjs";
import { waitFor } from "./wait.mjs";

// The W3C web element identifier key.
export const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";
// A binary without automation support makes the driver wait for over 100 s;
// every request gets a limit of its own instead, and none is sent twice (a
// repeated click or key press would be a different test).
const REQUEST_TIMEOUT_MS = 60_000;
const DRIVER_START_TIMEOUT_MS = 15_000;

// Failures reach the caller as thrown errors; the client's own log would
// only repeat them between the test runner's lines.
logger("@wdio/utils").setLevel("silent");

const clientOptions = (port) => ({
  protocol: "http",
  hostname: "127.0.0.1",
  port,
  path: "/",
  logLevel: "silent",
  connectionRetryTimeout: REQUEST_TIMEOUT_MS,
  connectionRetryCount: 0,
});

// What makes the driver start `binary` (with `args`) as its browser.
export const browserCapabilities = (binary, args = []) => ({
  "webkitgtk:browserOptions": { binary, args },
});

const accepts = (port) =>
  new Promise((resolve) => {
    const socket = net.connect(port, "127.0.0.1");
    socket.once("connect", () => resolve(true) || socket.destroy());
    socket.once("error", () => resolve(false));
  });

// The driver process. `env` is the environment the browser inherits;
// `target` ("host:port") attaches the driver to a program already running
// with WEBKIT_INSPECTOR_SERVER instead of starting one per session.
export class Driver {
  static async start({ env = process.env, target } = {}) {
    const port = await freePort();
    const args = [`--port=${port}`, ...(target ? [`--target=${target}`] : [])];
    const child = spawn("WebKitWebDriver", args, { env, stdio: ["ignore", "ignore", "pipe"] });
    let stderr = "";
    child.stderr.on("data", (chunk) => (stderr += chunk));
    const driver = new Driver(child, port, () => stderr);
    try {
      await waitFor(
        "WebKitWebDriver to listen",
        async () => {
          if (child.exitCode !== null)
            throw new Error(`WebKitWebDriver exited (${child.exitCode}): ${stderr}`);
          return accepts(port);
        },
        DRIVER_START_TIMEOUT_MS,
      );
    } catch (error) {
      await driver.stop();
      throw error;
    }
    return driver;
  }

  constructor(child, port, stderr) {
    this.child = child;
    this.port = port;
    this.stderr = stderr;
  }

  async newSession(capabilities = {}) {
    return new Session(await WebDriver.newSession({ ...clientOptions(this.port), capabilities }));
  }

  async stop() {
    if (this.child.exitCode !== null || this.child.signalCode !== null) return;
    const exited = new Promise((resolve) => this.child.once("exit", resolve));
    this.child.kill("SIGTERM");
    await exited;
  }
}

// One session: element arguments and results are ids (strings); a script
// gets and returns elements as references ({ [ELEMENT]: id }, Session.ref).
// A script's result travels wrapped in an array: the client takes any reply
// object with an "error" key for a failed command, and a page may well
// hand back { error } as its answer.
export class Session {
  constructor(client) {
    this.client = client;
    this.id = client.sessionId;
  }

  // An element id as a script argument.
  static ref(element) {
    return { [ELEMENT]: element };
  }

  title() {
    return this.client.getTitle();
  }

  url() {
    return this.client.getUrl();
  }

  // Loads `url` in the window and returns once it has loaded.
  navigate(url) {
    return this.client.navigateTo(url);
  }

  async findElements(css) {
    const found = await this.client.findElements("css selector", css);
    return found.map((entry) => entry[ELEMENT]);
  }

  async findElement(css) {
    // The client hands a failed look-up back as a value, not as an error.
    const found = await this.client.findElement("css selector", css);
    if (found?.error) throw new Error(`no element ${css}: ${found.error} ${found.message ?? ""}`);
    return found[ELEMENT];
  }

  click(element) {
    return this.client.elementClick(element);
  }

  sendKeys(element, text) {
    return this.client.elementSendKeys(element, text);
  }

  text(element) {
    return this.client.getElementText(element);
  }

  // `script` is a function body; `args` are JSON values.
  async execute(script, args = []) {
    const [value] = await this.client.executeScript(
      `return [(function () { ${script}\n}).apply(this, arguments)];`,
      args,
    );
    return value;
  }

  // The last argument is the callback that ends the script.
  async executeAsync(script, args = []) {
    const [value] = await this.client.executeAsyncScript(
      `const settle = arguments[arguments.length - 1];
       (function () { ${script}\n}).apply(this, [...Array.prototype.slice.call(arguments, 0, -1), (value) => settle([value])]);`,
      args,
    );
    return value;
  }

  // How long a script may run before the driver gives up on it (the
  // protocol's default is 30 s).
  setScriptTimeout(ms) {
    return this.client.setTimeouts(undefined, undefined, ms);
  }

  // Input sources and their actions, as the protocol has them.
  performActions(actions) {
    return this.client.performActions(actions);
  }

  windowRect() {
    return this.client.getWindowRect();
  }

  setWindowRect({ x = null, y = null, width = null, height = null }) {
    return this.client.setWindowRect(x, y, width, height);
  }

  async screenshot() {
    return Buffer.from(await this.client.takeScreenshot(), "base64");
  }

  windowHandles() {
    return this.client.getWindowHandles();
  }

  switchToWindow(handle) {
    return this.client.switchToWindow(handle);
  }

  // `frame` is the frame element's reference, as a script returns it.
  switchToFrame(frame) {
    return this.client.switchToFrame(frame);
  }

  switchToParentFrame() {
    return this.client.switchToParentFrame();
  }

  closeWindow() {
    return this.client.closeWindow();
  }

  delete() {
    return this.client.deleteSession();
  }
}
