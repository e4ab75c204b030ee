// The page's layout as a desktop shows it, read in the page: viewport and
// pixel ratio, sideways overflow, the sidebar's entries and how many lines
// each label takes, and the fonts the labels are drawn in.
import { inPage } from "./launch.mjs";

// Lines a piece of text takes: the distinct tops of its line boxes.
function readLayout() {
  const lines = (element) => {
    const range = document.createRange();
    range.selectNodeContents(element);
    return new Set([...range.getClientRects()].map((rect) => Math.round(rect.top))).size;
  };
  const entries = [...document.querySelectorAll("nav .nav-item")];
  return {
    viewport: [window.innerWidth, window.innerHeight],
    devicePixelRatio: window.devicePixelRatio,
    fitsWidth: document.documentElement.scrollWidth <= window.innerWidth,
    entries: entries.length,
    navColumns: new Set(entries.map((entry) => Math.round(entry.getBoundingClientRect().left)))
      .size,
    labelLines: Object.fromEntries(
      entries.map((entry) => [entry.textContent, lines(entry.querySelector("span"))]),
    ),
  };
}

export const layout = (session) => session.execute(`return (${readLayout})()`);

// What the layout checks ask of the page in the app's window at its default
// size, whatever the scale or font: the 1280x860 viewport, no sideways
// scrolling, the fourteen entries in one column.
export const DESKTOP_LAYOUT = {
  viewport: [1280, 860],
  fitsWidth: true,
  entries: 14,
  navColumns: 1,
};
export const desktopPart = ({ viewport, fitsWidth, entries, navColumns }) => ({
  viewport,
  fitsWidth,
  entries,
  navColumns,
});

// Clicks the sidebar entry that `css` matches through WebDriver, which
// takes element clicks on the GTK 3 build only.
export const clickThroughDriver = (session) => async (css) =>
  session.click(await session.findElement(css));

// The screens whose page is wider than the window, visiting each from its
// sidebar entry (the first screen is shown again at the end); `open(css)`
// clicks an entry and returns once the page has had the click.
export async function screensWiderThanWindow(session, open = clickThroughDriver(session)) {
  const count = (await session.findElements("nav .nav-item")).length;
  const order = [...Array.from({ length: count - 1 }, (_, i) => i + 2), 1];
  const wide = [];
  for (const place of order) {
    const entry = `nav .nav-item:nth-child(${place})`;
    await open(entry);
    const opened = await session.execute(
      "return document.querySelector(arguments[0]).getAttribute('aria-current') === 'page'",
      [entry],
    );
    if (!opened) throw new Error(`a click on ${entry} did not open its screen`);
    const [title, fits] = await session.execute(
      "return [document.querySelector('main.screen h1').textContent, document.documentElement.scrollWidth <= window.innerWidth]",
    );
    if (!fits) wide.push(title);
  }
  return wide;
}

// Width of each sidebar label on one line in the label's own fonts, in Inter
// alone and in the fonts the stylesheet names after Inter: which of the two
// the first matches tells which font the page draws.
function readLabelWidths() {
  const widthOf = (element) => element.getBoundingClientRect().width;
  return [...document.querySelectorAll("nav .nav-item > span")].map((label) => {
    const [first, ...fallback] = getComputedStyle(label)
      .fontFamily.split(",")
      .map((name) => name.trim());
    const probe = (family) => {
      const copy = label.cloneNode(true);
      copy.style.fontFamily = family;
      copy.style.position = "absolute";
      copy.style.whiteSpace = "nowrap";
      document.body.append(copy);
      const width = widthOf(copy);
      copy.remove();
      return width;
    };
    return {
      label: label.textContent,
      first,
      drawn: probe(getComputedStyle(label).fontFamily),
      inter: probe("Inter"),
      fallback: probe(fallback.join(", ")),
    };
  });
}

export const labelWidths = (session) => session.execute(`return (${readLabelWidths})()`);

export const elementRect = (session, css) =>
  session.execute(
    "const r = document.querySelector(arguments[0]).getBoundingClientRect(); return [r.x, r.y, r.width, r.height]",
    [css],
  );

// Returns once the page has painted a frame begun after this call: the
// second animation frame callback runs after the first frame was drawn.
export const framePainted = (session) =>
  inPage(session, "requestAnimationFrame(() => requestAnimationFrame(() => done(true)));");

// A screenshot of a frame painted after this call: WebDriver returns the
// last painted frame, which at start may still be the empty one.
export async function paintedScreenshot(session) {
  await framePainted(session);
  return session.screenshot();
}
