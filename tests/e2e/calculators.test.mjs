// The two calculators on the real app with real key input, on each build:
// every step clicks into a field and types into it at the window system, as
// a user does, then the fields and figures must read as listed. Each test
// opens its screen afresh; within a test the steps run in order, each
// starting from what the one before left.
import assert from "node:assert/strict";
import { before, test } from "node:test";
import { launchWithWindow } from "./lib/app.mjs";
import { KEY, press, typed } from "./lib/keyboard.mjs";
import { forEachBuild } from "../lib/builds.mjs";
import { fieldCss, metrics, openScreen, problems, watchProblems } from "../lib/page.mjs";
import { clickElement } from "../lib/x11.mjs";

const DEPOSIT = "Deposit amount";
const HORIZON = "Horizon in months";
const deposits = (deposit, horizon, monthly, total) => ({
  fields: { [DEPOSIT]: deposit, [HORIZON]: horizon },
  figures: {
    "Minimum Deposit": "$5",
    "Monthly Flow": monthly,
    "Total Contributions": total,
    "Rebalance Rule": "Quarterly",
  },
});

const DEPOSIT_STEPS = [
  { step: "at start", keys: [], expect: deposits("5", "120", "$21.66", "$2600") },
  {
    step: "deposit emptied",
    field: DEPOSIT,
    keys: [KEY.selectAll, KEY.backspace],
    expect: deposits("0", "120", "$0.00", "$0"),
  },
  {
    step: "deposit 5 typed",
    field: DEPOSIT,
    keys: [KEY.selectAll, ...typed("5")],
    expect: deposits("5", "120", "$21.66", "$2600"),
  },
  {
    step: "minus typed before the 5",
    field: DEPOSIT,
    keys: [KEY.home, ...typed("-")],
    expect: deposits("-5", "120", "$-21.66", "$-2600"),
  },
  // A lone "-" is no number: the field reads as empty, which is 0, and the
  // field is rewritten to "0" before the 5 arrives.
  {
    step: "-5 typed over the selection",
    field: DEPOSIT,
    keys: [KEY.selectAll, ...typed("-5")],
    expect: deposits("05", "120", "$21.66", "$2600"),
  },
  {
    step: "deposit 5 again",
    field: DEPOSIT,
    keys: [KEY.selectAll, ...typed("5")],
    expect: deposits("5", "120", "$21.66", "$2600"),
  },
  {
    step: "horizon emptied",
    field: HORIZON,
    keys: [KEY.selectAll, KEY.backspace],
    expect: deposits("5", "0", "$21.66", "$0"),
  },
];

const PREMIUM = "Premium";
const UNDERLYING = "Underlying";
const options = (premium, underlying, monthly, annual, breakeven) => ({
  fields: { [PREMIUM]: premium, [UNDERLYING]: underlying },
  figures: {
    "Monthly Yield": monthly,
    "Annualized Yield": annual,
    Breakeven: breakeven,
    "Assignment Risk": "Lower",
  },
});

const OPTIONS_STEPS = [
  { step: "at start", keys: [], expect: options("2.2", "275", "0.80%", "9.6%", "$272.80") },
  {
    step: "underlying 270",
    field: UNDERLYING,
    keys: [KEY.selectAll, ...typed("270")],
    expect: options("2.2", "270", "0.81%", "9.7%", "$267.80"),
  },
  {
    step: "underlying 285",
    field: UNDERLYING,
    keys: [KEY.selectAll, ...typed("285")],
    expect: options("2.2", "285", "0.77%", "9.2%", "$282.80"),
  },
  {
    step: "underlying emptied",
    field: UNDERLYING,
    keys: [KEY.selectAll, KEY.backspace],
    expect: options("2.2", "0", "Infinity%", "Infinity%", "$-2.20"),
  },
  {
    step: "both emptied",
    field: PREMIUM,
    keys: [KEY.selectAll, KEY.backspace],
    expect: options("0", "0", "NaN%", "NaN%", "$0.00"),
  },
  {
    step: "underlying 275, premium empty",
    field: UNDERLYING,
    keys: [KEY.selectAll, ...typed("275")],
    expect: options("0", "275", "0.00%", "0.0%", "$275.00"),
  },
  {
    step: "premium 0.01",
    field: PREMIUM,
    keys: [KEY.selectAll, ...typed("0.01")],
    expect: options("0.01", "275", "0.00%", "0.0%", "$274.99"),
  },
  {
    step: "premium -0.01",
    field: PREMIUM,
    keys: [KEY.home, ...typed("-")],
    expect: options("-0.01", "275", "0.00%", "0.0%", "$275.01"),
  },
];

// The fields' texts, by caption, and the metric tiles, as shown now.
async function reading(session, captions) {
  const values = await session.execute(
    "return arguments[0].map((css) => document.querySelector(css).value)",
    [captions.map(fieldCss)],
  );
  return {
    fields: Object.fromEntries(captions.map((caption, i) => [caption, values[i]])),
    figures: await metrics(session),
  };
}

// Mounts screen `id` anew, whatever the tests before left: a visit to
// another screen first, since a click on the active entry keeps the screen.
async function openFresh(app, id) {
  await openScreen(app, id === "dashboard" ? "settings" : "dashboard");
  await openScreen(app, id);
}

// Clicks into the field `caption` and types `keys` there.
async function typeInto(app, caption, keys) {
  await clickElement(app, fieldCss(caption));
  await press(app, ...keys);
}

forEachBuild(
  (build) => launchWithWindow({ binary: build.automation }),
  (build, app) => {
    before(() => watchProblems(app.session));

    // Each key is in the page, with the page's answer to it, once press
    // returns: the reading is taken at once.
    async function runSteps(id, steps) {
      await openFresh(app, id);
      const captions = Object.keys(steps[0].expect.fields);
      for (const { step, field: caption, keys, expect } of steps) {
        if (caption) await typeInto(app, caption, keys);
        assert.deepEqual(await reading(app.session, captions), expect, step);
      }
    }

    test("Deposit Planner: typed deposits and horizons give the listed figures", async () => {
      await runSteps("deposits", DEPOSIT_STEPS);
    });

    test("Options Chain Simulator: typed premiums and underlying prices give the listed figures", async () => {
      await runSteps("options-chain", OPTIONS_STEPS);
    });

    test("typed values stay on a click of the active entry and are gone after a visit elsewhere", async () => {
      const captions = [PREMIUM, UNDERLYING];
      const premium = async () => (await reading(app.session, captions)).fields[PREMIUM];
      await openFresh(app, "options-chain");
      await typeInto(app, PREMIUM, [KEY.selectAll, ...typed("0.01"), KEY.home, ...typed("-")]);
      assert.equal(await premium(), "-0.01");
      await openScreen(app, "options-chain");
      assert.equal(await premium(), "-0.01");
      await openScreen(app, "deposits");
      await openScreen(app, "options-chain");
      assert.deepEqual(await reading(app.session, captions), OPTIONS_STEPS[0].expect);
      assert.deepEqual(await problems(app.session), []);
    });
  },
);
