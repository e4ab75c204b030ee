// The relay's world is private to the shell, so its globals are its own.
// The location it stamps is that of the frame it runs in: page script can
// neither forge it nor send a call from another frame's relay.
//
// A message over the bridge's limit is refused here, before it is posted:
// posted, it would cross into the app's process whole before the native
// check could refuse it. Its size is counted from the parsed call without
// building the text: the UTF-8 bytes of exactly what JSON.stringify would
// post (lone surrogates are written as \u escapes, six bytes). The native
// check stays as the second line.
(() => {
  "use strict";
  const LIMIT = 1048576;
  const stringBytes = (text) => {
    let bytes = 2;
    for (let i = 0; i < text.length; i++) {
      const unit = text.charCodeAt(i);
      if (unit < 0x20)
        bytes += unit === 8 || unit === 9 || unit === 10 || unit === 12 || unit === 13 ? 2 : 6;
      else if (unit === 0x22 || unit === 0x5c) bytes += 2;
      else if (unit < 0x80) bytes += 1;
      else if (unit < 0x800) bytes += 2;
      else if (unit >= 0xd800 && unit <= 0xdbff) {
        const next = text.charCodeAt(i + 1);
        if (next >= 0xdc00 && next <= 0xdfff) {
          bytes += 4;
          i++;
        } else bytes += 6;
      } else if (unit >= 0xdc00 && unit <= 0xdfff) bytes += 6;
      else bytes += 3;
    }
    return bytes;
  };
  // Values JSON.parse makes: null, booleans, numbers, strings, arrays and
  // plain objects.
  const jsonBytes = (value) => {
    if (value === null) return 4;
    if (typeof value === "boolean") return value ? 4 : 5;
    if (typeof value === "number") return Number.isFinite(value) ? String(value).length : 4;
    if (typeof value === "string") return stringBytes(value);
    const array = Array.isArray(value);
    const keys = array ? null : Object.keys(value);
    const count = array ? value.length : keys.length;
    let bytes = 2 + Math.max(count - 1, 0);
    for (let i = 0; i < count; i++) {
      bytes += array ? jsonBytes(value[i]) : stringBytes(keys[i]) + 1 + jsonBytes(value[keys[i]]);
    }
    return bytes;
  };
  // {"cmd":…,"url":…,"origin":…,"args":…}: 33 bytes around the four values.
  const messageBytes = (cmd, url, origin, args) =>
    33 + stringBytes(cmd) + stringBytes(url) + stringBytes(origin) + jsonBytes(args);

  document.addEventListener("orvalis:call", (event) => {
    const detail = event.detail;
    if (typeof detail !== "string") return;
    let call;
    try {
      call = JSON.parse(detail);
    } catch {
      return;
    }
    if (call === null || typeof call !== "object" || typeof call.id !== "number") return;
    const id = call.id;
    const reply = (ok, body) => {
      document.dispatchEvent(
        new CustomEvent("orvalis:reply", { detail: JSON.stringify({ id, ok, body }) }),
      );
    };
    if (typeof call.cmd !== "string") {
      reply(false, "command name must be a string");
      return;
    }
    const url = location.href;
    const origin = location.origin;
    const args = call.args === undefined ? {} : call.args;
    let size;
    try {
      size = messageBytes(call.cmd, url, origin, args);
    } catch (error) {
      reply(false, "arguments cannot be sent: " + String(error && error.message));
      return;
    }
    if (size > LIMIT) {
      reply(false, "bridge message too large: " + size + " bytes (limit " + LIMIT + ")");
      return;
    }
    const message = JSON.stringify({ cmd: call.cmd, url, origin, args });
    let posted;
    try {
      posted = window.webkit.messageHandlers.orvalis.postMessage(message);
    } catch (error) {
      reply(false, "bridge unavailable: " + String(error && error.message));
      return;
    }
    // Success carries the reply as JSON text, so the page parses it with the
    // keys in the order they were written. A failure arrives as an Error
    // whose message is the error text as a JSON string (so that a NUL in it
    // survives); the page gets the text.
    const errorText = (error) => {
      const message = error && typeof error.message === "string" ? error.message : String(error);
      try {
        const text = JSON.parse(message);
        return typeof text === "string" ? text : message;
      } catch {
        return message;
      }
    };
    posted.then(
      (value) => reply(true, typeof value === "string" ? value : JSON.stringify(value)),
      (error) => reply(false, errorText(error)),
    );
  });
})();
