// Working the app's page as a user does: sidebar clicks through the window
// system, the page's fields and figures read through WebDriver, and a record
// of page errors and policy violations.
import { readScreen, SCREENS, screenById } from "./screens.mjs";
import { ELEMENT, Session } from "./webdriver.mjs";
import { clickElement } from "./x11.mjs";

// Starts recording uncaught errors, unhandled rejections and content-security
// violations of the page; the page lives for the whole session, so one call
// after load covers every screen shown later.
export function watchProblems(session) {
  return session.execute(`
    if (window.__testProblems) return;
    const problems = (window.__testProblems = []);
    window.addEventListener("error", (e) => problems.push("error: " + e.message));
    window.addEventListener("unhandledrejection", (e) => problems.push("unhandled rejection: " + String(e.reason)));
    document.addEventListener("securitypolicyviolation", (e) =>
      problems.push("policy violation: " + e.effectiveDirective + " " + e.blockedURI));
  `);
}

export const problems = (session) =>
  session.execute("return window.__testProblems ?? ['not watching']");

// The sidebar entries by label, checked against the screen table's order.
export async function sidebarEntries(session) {
  const entries = await session.findElements("nav .nav-item");
  const labels = await Promise.all(entries.map((entry) => session.text(entry)));
  const expected = SCREENS.map((s) => s.label);
  if (labels.join("|") !== expected.join("|"))
    throw new Error(`sidebar entries: ${labels.join(", ")}`);
  return new Map(labels.map((label, index) => [label, entries[index]]));
}

// What the screen shows: eyebrow, h1, active entries and rendered text.
export const shownScreen = (session) => session.execute(`return (${readScreen})()`);

// The sidebar entry of screen `id`: the nav's buttons stand in the screen
// table's order (sidebarEntries checks it).
export const sidebarEntryCss = (id) =>
  `nav .nav-item:nth-child(${SCREENS.indexOf(screenById(id)) + 1})`;

// Opens screen `id` of `app` (launchApp's) with a click on its sidebar
// entry through the window system, and answers what it then shows.
export async function openScreen(app, id) {
  await clickElement(app, sidebarEntryCss(id));
  return shownScreen(app.session);
}

// The element of the labelled field on the current screen (a label holding
// its caption text and then its control).
export async function field(session, caption) {
  const element = await session.execute(
    `return [...document.querySelectorAll("main.screen label")]
       .find((l) => l.firstChild?.nodeType === Node.TEXT_NODE && l.firstChild.textContent === arguments[0])
       ?.querySelector("input, select") ?? null`,
    [caption],
  );
  if (!element) throw new Error(`no field "${caption}"`);
  return element[ELEMENT];
}

// A labelled field of the current screen as a selector: each control
// carries its caption as its aria-label.
export const fieldCss = (caption) => `main.screen label > [aria-label="${caption}"]`;

export const valueOf = (session, element) =>
  session.execute("return arguments[0].value", [Session.ref(element)]);

// The metric tiles of the current screen as label -> value. The driver does
// not keep the key order of a returned object, so the pairs travel as a list.
export const metrics = async (session) =>
  Object.fromEntries(
    await session.execute(
      `return [...document.querySelectorAll("main.screen .metric")]
         .map((m) => [m.querySelector("span").textContent, m.querySelector("strong").textContent])`,
    ),
  );

// Starts a download the way the page's exports do: an anchor with a download
// name on an object URL, clicked and revoked at once.
export const startDownload = (session, name, text) =>
  session.execute(
    `const url = URL.createObjectURL(new Blob([arguments[1]], { type: "text/csv;charset=utf-8" }));
     const anchor = document.createElement("a");
     anchor.href = url;
     anchor.download = arguments[0];
     document.body.append(anchor);
     anchor.click();
     anchor.remove();
     URL.revokeObjectURL(url);`,
    [name, text],
  );
