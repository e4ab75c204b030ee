// A minimal W3C WebDriver client: just the commands the benchmark needs.
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

export class WebDriverError extends Error {}

export async function command(base, method, path, body) {
  const res = await fetch(base + path, {
    method,
    headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(30_000),
  });
  const reply = await res.json();
  if (!res.ok) throw new WebDriverError(`${method} ${path}: ${reply.value?.error}: ${reply.value?.message}`);
  return reply.value;
}

export class Session {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  static async create(base, capabilities = {}) {
    const value = await command(base, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    return new Session(base, value.sessionId);
  }

  call(method, path, body) {
    return command(this.base, method, `/session/${this.id}${path}`, body);
  }

  execute(script, ...args) {
    return this.call('POST', '/execute/sync', { script, args });
  }

  executeAsync(script, ...args) {
    return this.call('POST', '/execute/async', { script, args });
  }

  handles() {
    return this.call('GET', '/window/handles');
  }

  switchTo(handle) {
    return this.call('POST', '/window', { handle });
  }

  closeWindow() {
    return this.call('DELETE', '/window');
  }

  setRect(rect) {
    return this.call('POST', '/window/rect', rect);
  }

  async find(css) {
    const value = await this.call('POST', '/element', { using: 'css selector', value: css });
    return value[ELEMENT];
  }

  click(element) {
    return this.call('POST', `/element/${element}/click`, {});
  }

  sendKeys(element, text) {
    return this.call('POST', `/element/${element}/value`, { text });
  }

  end() {
    return this.call('DELETE', '');
  }
}
