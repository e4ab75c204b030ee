// Scripts that run inside the page, identical for every runtime. Each is the
// source of a function; runtimes call it with JSON-able arguments.
import { SCREENS, screenById } from "../../tests/lib/screens.mjs";

// Paint and navigation timing of the document as the page recorded them.
export const pageTiming = `() => {
  const fcp = performance.getEntriesByType('paint').find((e) => e.name === 'first-contentful-paint');
  const nav = performance.getEntriesByType('navigation')[0];
  const script = performance.getEntriesByType('resource').find((e) => e.name.endsWith('.js'));
  return {
    timeOrigin: performance.timeOrigin,
    fcp: fcp ? fcp.startTime : null,
    loadEnd: nav && nav.loadEventEnd > 0 ? nav.loadEventEnd : null,
    responseEnd: nav ? nav.responseEnd : null,
    domContentLoaded: nav ? nav.domContentLoadedEventEnd : null,
    scriptEnd: script ? script.responseEnd : null,
    now: performance.now(),
    href: location.href,
    entries: document.querySelectorAll('nav button').length,
    viewport: [innerWidth, innerHeight],
  };
}`;

// Records, for every click and keydown, the time from the input event to the
// end of the next rendering update after it: a requestAnimationFrame
// callback queued during dispatch runs in the next frame, and a message
// posted from it is delivered once that frame's style, layout and paint are
// done. Capture listeners on window run before the page's own handlers.
export const installFrameProbe = `(figureSelector) => {
  if (window.__orvalisBench) return true;
  const samples = [];
  window.__orvalisBench = samples;
  // A bubble-phase listener on window runs after the page's own handlers
  // (React dispatches from its root) and after the update they caused.
  const handled = new WeakMap();
  let lastKeydown = null;
  const markHandled = (event) => handled.set(event, performance.now());
  const record = (event) => {
    const handlerStart = performance.now();
    requestAnimationFrame(() => {
      const rafAt = performance.now();
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        const after = performance.now();
        const figure = document.querySelector(figureSelector);
        samples.push({
          type: event.type,
          target: (event.target.textContent || event.target.value || '').trim().slice(0, 40),
          eventStamp: event.timeStamp,
          handlerStart,
          handlerEnd: handled.get(event) ?? null,
          rafAt,
          after,
          figure: figure ? figure.textContent : null,
        });
      };
      channel.port2.postMessage(0);
    });
  };
  window.addEventListener('click', record, true);
  window.addEventListener('keydown', record, true);
  window.addEventListener('click', markHandled);
  window.addEventListener('input', (event) => markHandled(lastKeydown ?? event));
  window.addEventListener('keydown', (event) => { lastKeydown = event; }, true);
  return true;
}`;

// Hands over the recorded samples and forgets them.
export const takeSamples = `() => {
  const samples = window.__orvalisBench ? window.__orvalisBench.splice(0) : [];
  return samples;
}`;

// The text of the first element that matches, or null.
export const textOf = `(selector) => {
  const element = document.querySelector(selector);
  return element ? element.textContent : null;
}`;

// Elements the benchmark acts on: sidebar entries by their place (from 1)
// in the screen table the tests check the sidebar against.
export const navButton = (n) => `nav button:nth-of-type(${n})`;
const placeOf = (id) => SCREENS.indexOf(screenById(id)) + 1;
export const AGENT_MONITOR = placeOf("agents");
export const DASHBOARD = placeOf("dashboard");
export const DEPOSIT_PLANNER = placeOf("deposits");
export const depositField = ".form-band input[type=number]";
export const depositFigure = ".metric-grid > .metric:nth-child(2) strong";

// The number of elements in the document.
export const documentNodes = `() => document.getElementsByTagName('*').length`;

// Clicks the fourteen sidebar entries in turn, `tours` times over, each
// click after the frame that showed the previous screen has been rendered.
export const tour = `(tours) => {
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(0);
  }));
  return (async () => {
    for (let t = 0; t < tours; t++) {
      for (let n = 0; n < 14; n++) {
        document.querySelectorAll('nav button')[n].click();
        await frame();
      }
    }
    return document.getElementsByTagName('*').length;
  })();
}`;
