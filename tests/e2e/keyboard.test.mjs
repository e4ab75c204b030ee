// The real app with the keyboard alone, on each build (keys typed at the
// window system): Tab walks every sidebar entry and then every control of the
// screen in document order, Enter and Space open an entry, and the focused
// element shows a ring that a screenshot can see.
import assert from "node:assert/strict";
import { test } from "node:test";
import { launchWithWindow, waitFor } from "./lib/app.mjs";
import { focused, KEY, press } from "./lib/keyboard.mjs";
import { forEachBuild } from "../lib/builds.mjs";
import { paintedScreenshot } from "../lib/layout.mjs";
import { decodePng, distance } from "../lib/pixels.mjs";
import { fieldsOf, screenById, SCREENS } from "../lib/screens.mjs";

const PAGE = "orvalis://localhost/index.html";

// The screens with form fields, each opened by a key of its own.
const TOUR = [
  { id: "deposits", key: "enter" },
  { id: "risk", key: "space" },
  { id: "options-chain", key: "enter" },
  { id: "wheel", key: "space" },
  { id: "backtesting", key: "enter" },
  { id: "settings", key: "space" },
];
const entryOf = (screen) => `button ${screen.label}`;
const FIRST = entryOf(SCREENS[0]);
// Enough presses to cross the page once, and then some.
const MAX_PRESSES = 80;

// Each test starts from the page as the app first shows it: a new load of
// the document, with nothing focused and the first screen shown.
async function freshPage(app) {
  await app.session.navigate(PAGE);
  await waitFor(
    "the page",
    async () =>
      (await focused(app.session)) === "none" &&
      (await app.session.execute("return document.querySelectorAll('.nav-item').length")) ===
        SCREENS.length,
  );
}

// What Tab must reach after the entry of `screen`: the later entries, then
// the screen's fields in page order, less the locked ones.
function tabOrderAfter(screen) {
  const later = SCREENS.slice(SCREENS.indexOf(screen) + 1).map(entryOf);
  const fields = fieldsOf(screen)
    .filter((field) => !field.locked)
    .map((field) => `${field.kind === "select" ? "select" : "input"} ${field.caption}`);
  return [...later, ...fields];
}

// Presses Tab until `target` has the focus.
async function tabTo(app, target) {
  for (let presses = 0; presses < MAX_PRESSES; presses += 1) {
    if ((await focused(app.session)) === target) return;
    await press(app, KEY.tab);
  }
  throw new Error(`Tab never reached ${target}`);
}

// Presses Tab until the focus wraps round to the first entry; the elements
// focused on the way, one entry per element (a date field takes a Tab for
// each of its parts).
async function walkToEnd(app) {
  const seen = [];
  for (let presses = 0; presses < MAX_PRESSES; presses += 1) {
    await press(app, KEY.tab);
    const now = await focused(app.session);
    if (now === FIRST) return seen;
    if (now !== seen.at(-1)) seen.push(now);
  }
  throw new Error(`the focus never came back to the first entry: ${seen.join(", ")}`);
}

const currentEntries = (session) =>
  session.execute(
    `return [...document.querySelectorAll("nav [aria-current=page]")].map((e) => e.textContent)`,
  );

// Points round a rectangle, on its straight sides (clear of rounded
// corners), each with the pixels 1 to 4 px outside it.
function ringPoints({ x, y, width, height }, corner = 12) {
  const points = [];
  for (let px = x + corner; px < x + width - corner; px += 2) {
    points.push(
      [1, 2, 3, 4].map((d) => [px, y - d]),
      [1, 2, 3, 4].map((d) => [px, y + height - 1 + d]),
    );
  }
  for (let py = y + corner; py < y + height - corner; py += 2) {
    points.push(
      [1, 2, 3, 4].map((d) => [x - d, py]),
      [1, 2, 3, 4].map((d) => [x + width - 1 + d, py]),
    );
  }
  return points;
}

// The ring the engine draws is partly transparent: over any background of
// the page its pixels stay this close to its colour, and the page's own
// colours near a control are far from it.
const RING_TOLERANCE = 64;

forEachBuild(
  (build) => launchWithWindow({ binary: build.automation }),
  (build, app) => {
    test(`${build.toolkit}: from the start, Tab reaches the fourteen entries in order and comes back round`, async () => {
      const { session } = app;
      await freshPage(app);
      await press(app, KEY.tab);
      assert.equal(await focused(session), FIRST);
      const rest = await walkToEnd(app);
      assert.deepEqual([FIRST, ...rest], SCREENS.map(entryOf));
    });

    test(`${build.toolkit}: Enter and Space open an entry; Tab then reaches the rest of the sidebar and every field of the screen in page order`, async () => {
      const { session } = app;
      await freshPage(app);
      for (const { id, key } of TOUR) {
        const screen = screenById(id);
        const entry = entryOf(screen);
        await tabTo(app, entry);
        await press(app, KEY[key]);
        await waitFor(
          `${screen.title} from ${key}`,
          async () =>
            (await session.execute(
              "return document.querySelector('main.screen h1')?.textContent",
            )) === screen.title,
        );
        assert.deepEqual(await currentEntries(session), [screen.label], `${id}: current entry`);
        assert.equal(await focused(session), entry, `${id}: the entry keeps the focus`);
        assert.deepEqual(await walkToEnd(app), tabOrderAfter(screen), `${id}: Tab order`);
      }
    });

    test(`${build.toolkit}: the focused entry, field and select show a ring of the focus colour all round`, async () => {
      const { session } = app;
      await freshPage(app);
      await tabTo(app, `button ${screenById("deposits").label}`);
      await press(app, KEY.enter);
      for (const target of [
        `button ${screenById("deposits").label}`,
        "input Deposit amount",
        "select Frequency",
      ]) {
        await tabTo(app, target);
        const { rect, colour } = await session.execute(`
          const element = document.activeElement;
          const rgb = getComputedStyle(element).outlineColor.match(/[0-9.]+/g).slice(0, 3).map(Number);
          return { rect: element.getBoundingClientRect().toJSON(), colour: rgb };`);
        const image = await decodePng(await paintedScreenshot(session));
        const points = ringPoints(rect);
        // Visible: far from the colour of the page beside the element.
        const beside = image.at(rect.x - 7, rect.y + rect.height / 2);
        assert.ok(
          distance(beside, colour) > 2 * RING_TOLERANCE,
          `${target}: ring rgb(${colour}) beside rgb(${beside})`,
        );
        const ringed = points.filter((band) =>
          band.some(([x, y]) => distance(image.at(x, y), colour) <= RING_TOLERANCE),
        );
        assert.ok(
          ringed.length >= 0.95 * points.length,
          `${target}: ${ringed.length} of ${points.length} points round it show the focus colour rgb(${colour})`,
        );
      }
    });
  },
);
