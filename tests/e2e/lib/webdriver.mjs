// A small W3C WebDriver client for WebKitWebDriver, on Node's fetch.
import { spawn } from "node:child_process";
import net from "node:net";
import { setTimeout as sleep } from "node:timers/promises";

// The W3C web element identifier key.
export const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";
// A binary without automation support makes the driver wait for over 100 s;
// every request gets a limit of its own instead.
const REQUEST_TIMEOUT_MS = 60_000;
const DRIVER_START_TIMEOUT_MS = 15_000;

export async function freePort() {
  const server = net.createServer();
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

export class WebDriverError extends Error {
  constructor(method, path, status, value) {
    super(`${method} ${path} -> ${status}: ${value?.error ?? ""} ${value?.message ?? JSON.stringify(value)}`);
    this.error = value?.error;
  }
}

async function request(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: body === undefined ? {} : { "content-type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(REQUEST_TIMEOUT_MS),
  });
  const payload = await response.json().catch(() => ({}));
  if (!response.ok) throw new WebDriverError(method, path, response.status, payload.value);
  return payload.value;
}

// The driver process. `env` is the environment the app inherits.
export class Driver {
  static async start({ env = process.env } = {}) {
    const port = await freePort();
    const child = spawn("WebKitWebDriver", [`--port=${port}`], { env, stdio: ["ignore", "ignore", "pipe"] });
    let stderr = "";
    child.stderr.on("data", (chunk) => (stderr += chunk));
    const driver = new Driver(child, `http://127.0.0.1:${port}`, () => stderr);
    const deadline = Date.now() + DRIVER_START_TIMEOUT_MS;
    for (;;) {
      if (child.exitCode !== null) throw new Error(`WebKitWebDriver exited (${child.exitCode}): ${stderr}`);
      try {
        const status = await request(driver.base, "GET", "/status");
        if (status.ready) return driver;
      } catch {
        // not listening yet
      }
      if (Date.now() > deadline) {
        await driver.stop();
        throw new Error("WebKitWebDriver did not start");
      }
      await sleep(100);
    }
  }

  constructor(child, base, stderr) {
    this.child = child;
    this.base = base;
    this.stderr = stderr;
  }

  async newSession(binary, args = []) {
    const value = await request(this.base, "POST", "/session", {
      capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary, args } } },
    });
    return new Session(this.base, value.sessionId);
  }

  async stop() {
    if (this.child.exitCode !== null || this.child.signalCode !== null) return;
    const exited = new Promise((resolve) => this.child.once("exit", resolve));
    this.child.kill("SIGTERM");
    await exited;
  }
}

export class Session {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  call(method, path = "", body) {
    return request(this.base, method, `/session/${this.id}${path}`, body);
  }

  title() {
    return this.call("GET", "/title");
  }

  async findElements(css) {
    const found = await this.call("POST", "/elements", { using: "css selector", value: css });
    return found.map((entry) => entry[ELEMENT]);
  }

  async findElement(css) {
    const found = await this.call("POST", "/element", { using: "css selector", value: css });
    return found[ELEMENT];
  }

  click(element) {
    return this.call("POST", `/element/${element}/click`, {});
  }

  sendKeys(element, text) {
    return this.call("POST", `/element/${element}/value`, { text });
  }

  // An element id as a script argument.
  static ref(element) {
    return { [ELEMENT]: element };
  }

  text(element) {
    return this.call("GET", `/element/${element}/text`);
  }

  // `script` is a function body; `args` are JSON values.
  execute(script, args = []) {
    return this.call("POST", "/execute/sync", { script, args });
  }

  // The last argument is the callback that ends the script.
  executeAsync(script, args = []) {
    return this.call("POST", "/execute/async", { script, args });
  }

  windowRect() {
    return this.call("GET", "/window/rect");
  }

  setWindowRect(rect) {
    return this.call("POST", "/window/rect", rect);
  }

  async screenshot() {
    return Buffer.from(await this.call("GET", "/screenshot"), "base64");
  }

  closeWindow() {
    return this.call("DELETE", "/window");
  }

  delete() {
    return this.call("DELETE");
  }
}

export { sleep };
