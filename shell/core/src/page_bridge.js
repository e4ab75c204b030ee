// Calls and replies cross between the page world and the relay's world as
// DOM events on the frame's document whose detail is a JSON string: strings
// are the one kind of value that passes between script worlds unchanged.
//
// Everything the page side uses is captured before any page script runs, so
// a page that later replaces JSON, Promise or addEventListener does not
// change how its calls travel.
(() => {
  "use strict";
  if (Object.prototype.hasOwnProperty.call(window, "__orvalis__")) return;
  const doc = document;
  const listen = EventTarget.prototype.addEventListener;
  const dispatch = EventTarget.prototype.dispatchEvent;
  const NativeCustomEvent = CustomEvent;
  const NativePromise = Promise;
  const parse = JSON.parse;
  const stringify = JSON.stringify;
  const asText = String;
  const pending = Object.create(null);
  let lastId = 0;

  listen.call(doc, "orvalis:reply", (event) => {
    const detail = event.detail;
    if (typeof detail !== "string") return;
    let reply;
    try {
      reply = parse(detail);
    } catch {
      return;
    }
    if (reply === null || typeof reply !== "object" || typeof reply.id !== "number") return;
    const call = pending[reply.id];
    if (call === undefined) return;
    delete pending[reply.id];
    if (!reply.ok) {
      call.reject(asText(reply.body));
      return;
    }
    let value;
    try {
      value = parse(reply.body);
    } catch {
      call.reject("reply is not JSON");
      return;
    }
    call.resolve(value);
  });

  function invoke(cmd, args) {
    return new NativePromise((resolve, reject) => {
      if (typeof cmd !== "string") {
        reject("command name must be a string");
        return;
      }
      const id = ++lastId;
      let text;
      try {
        text = stringify({ id, cmd, args: args === undefined ? {} : args });
      } catch (error) {
        reject("arguments cannot be sent: " + asText(error && error.message));
        return;
      }
      pending[id] = { resolve, reject };
      dispatch.call(doc, new NativeCustomEvent("orvalis:call", { detail: text }));
    });
  }

  Object.freeze(invoke);
  Object.defineProperty(window, "__orvalis__", {
    value: Object.freeze({ invoke }),
    enumerable: false,
    writable: false,
    configurable: false,
  });
})();
