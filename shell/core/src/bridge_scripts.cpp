#include "core/bridge_scripts.h"

namespace orvalis {

// Calls and replies cross between the page world and the relay's world as
// DOM events on the frame's document whose detail is a JSON string: strings
// are the one kind of value that passes between script worlds unchanged.
//
// Everything the page side uses is captured before any page script runs, so
// a page that later replaces JSON, Promise or addEventListener does not
// change how its calls travel.
const char* const kPageBridgeScript = R"js(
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
    try { reply = parse(detail); } catch { return; }
    if (reply === null || typeof reply !== "object" || typeof reply.id !== "number") return;
    const call = pending[reply.id];
    if (call === undefined) return;
    delete pending[reply.id];
    if (!reply.ok) { call.reject(asText(reply.body)); return; }
    let value;
    try { value = parse(reply.body); } catch { call.reject("reply is not JSON"); return; }
    call.resolve(value);
  });

  function invoke(cmd, args) {
    return new NativePromise((resolve, reject) => {
      if (typeof cmd !== "string") { reject("command name must be a string"); return; }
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
)js";

// The relay's world is private to the shell, so its globals are its own.
// The location it stamps is that of the frame it runs in: page script can
// neither forge it nor send a call from another frame's relay.
const char* const kRelayScript = R"js(
(() => {
  "use strict";
  document.addEventListener("orvalis:call", (event) => {
    const detail = event.detail;
    if (typeof detail !== "string") return;
    let call;
    try { call = JSON.parse(detail); } catch { return; }
    if (call === null || typeof call !== "object" || typeof call.id !== "number") return;
    const id = call.id;
    const reply = (ok, body) => {
      document.dispatchEvent(new CustomEvent("orvalis:reply", { detail: JSON.stringify({ id, ok, body }) }));
    };
    if (typeof call.cmd !== "string") { reply(false, "command name must be a string"); return; }
    const message = JSON.stringify({
      cmd: call.cmd,
      url: location.href,
      origin: location.origin,
      args: call.args === undefined ? {} : call.args,
    });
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
)js";

}  // namespace orvalis
