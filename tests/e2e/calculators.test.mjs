// The two calculators on the real app with real key input: every step types
// into a field as a user does, then the fields and figures must read as
// listed. Each test opens its screen afresh; within a test the steps run in
// order, each starting from what the one before left.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { isDeepStrictEqual } from "node:util";
import { launchApp, waitFor } from "./lib/app.mjs";
import {
  field,
  KEY,
  metrics,
  problems,
  SELECT_ALL,
  sidebarEntries,
  typeKeys,
  valueOf,
  watchProblems,
} from "../lib/page.mjs";

let app;
let entries;
before(async () => {
  app = await launchApp();
  await watchProblems(app.session);
  entries = await sidebarEntries(app.session);
});
after(async () => app?.close());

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
    keys: [SELECT_ALL, KEY.backspace],
    expect: deposits("0", "120", "$0.00", "$0"),
  },
  {
    step: "deposit 5 typed",
    field: DEPOSIT,
    keys: [SELECT_ALL, "5"],
    expect: deposits("5", "120", "$21.66", "$2600"),
  },
  {
    step: "minus typed before the 5",
    field: DEPOSIT,
    keys: [KEY.home, "-"],
    expect: deposits("-5", "120", "$-21.66", "$-2600"),
  },
  // A lone "-" is no number: the field reads as empty, which is 0, and the
  // field is rewritten to "0" before the 5 arrives.
  {
    step: "-5 typed over the selection",
    field: DEPOSIT,
    keys: [SELECT_ALL, "-5"],
    expect: deposits("05", "120", "$21.66", "$2600"),
  },
  {
    step: "deposit 5 again",
    field: DEPOSIT,
    keys: [SELECT_ALL, "5"],
    expect: deposits("5", "120", "$21.66", "$2600"),
  },
  {
    step: "horizon emptied",
    field: HORIZON,
    keys: [SELECT_ALL, KEY.backspace],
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
    keys: [SELECT_ALL, "270"],
    expect: options("2.2", "270", "0.81%", "9.7%", "$267.80"),
  },
  {
    step: "underlying 285",
    field: UNDERLYING,
    keys: [SELECT_ALL, "285"],
    expect: options("2.2", "285", "0.77%", "9.2%", "$282.80"),
  },
  {
    step: "underlying emptied",
    field: UNDERLYING,
    keys: [SELECT_ALL, KEY.backspace],
    expect: options("2.2", "0", "Infinity%", "Infinity%", "$-2.20"),
  },
  {
    step: "both emptied",
    field: PREMIUM,
    keys: [SELECT_ALL, KEY.backspace],
    expect: options("0", "0", "NaN%", "NaN%", "$0.00"),
  },
  {
    step: "underlying 275, premium empty",
    field: UNDERLYING,
    keys: [SELECT_ALL, "275"],
    expect: options("0", "275", "0.00%", "0.0%", "$275.00"),
  },
  {
    step: "premium 0.01",
    field: PREMIUM,
    keys: [SELECT_ALL, "0.01"],
    expect: options("0.01", "275", "0.00%", "0.0%", "$274.99"),
  },
  {
    step: "premium -0.01",
    field: PREMIUM,
    keys: [KEY.home, "-"],
    expect: options("-0.01", "275", "0.00%", "0.0%", "$275.01"),
  },
];

// The two fields' texts and the metric tiles, as shown now.
async function reading(fieldIds) {
  const fields = {};
  for (const [caption, element] of Object.entries(fieldIds))
    fields[caption] = await valueOf(app.session, element);
  return { fields, figures: await metrics(app.session) };
}

// Mounts the screen anew, whatever the tests before left: a visit to
// another screen first, since a click on the active entry keeps the screen.
async function openFresh(screenLabel) {
  const elsewhere = screenLabel === "Dashboard" ? "Settings" : "Dashboard";
  await app.session.click(entries.get(elsewhere));
  await app.session.click(entries.get(screenLabel));
}

async function runSteps(screenLabel, steps) {
  await openFresh(screenLabel);
  const captions = Object.keys(steps[0].expect.fields);
  const fieldIds = {};
  for (const caption of captions) fieldIds[caption] = await field(app.session, caption);
  for (const { step, field: caption, keys, expect } of steps) {
    await typeKeys(app.session, fieldIds[caption], keys);
    // The figures follow in the same render; the wait only absorbs the
    // driver's delivery of the keys.
    await waitFor(step, async () => isDeepStrictEqual(await reading(fieldIds), expect), 5000).catch(
      () => {},
    );
    assert.deepEqual(await reading(fieldIds), expect, step);
  }
}

test("Deposit Planner: typed deposits and horizons give the listed figures", async () => {
  await runSteps("Deposit Planner", DEPOSIT_STEPS);
});

test("Options Chain Simulator: typed premiums and underlying prices give the listed figures", async () => {
  await runSteps("Options Chain Simulator", OPTIONS_STEPS);
});

test("typed values stay on a click of the active entry and are gone after a visit elsewhere", async () => {
  await openFresh("Options Chain Simulator");
  const premium = await field(app.session, PREMIUM);
  await typeKeys(app.session, premium, [SELECT_ALL, "0.01", KEY.home, "-"]);
  await waitFor(
    "the typed premium",
    async () => (await valueOf(app.session, premium)) === "-0.01",
    5000,
  ).catch(() => {});
  assert.equal(await valueOf(app.session, premium), "-0.01");
  await app.session.click(entries.get("Options Chain Simulator"));
  assert.equal(await valueOf(app.session, premium), "-0.01");
  await app.session.click(entries.get("Deposit Planner"));
  await app.session.click(entries.get("Options Chain Simulator"));
  const fresh = {
    [PREMIUM]: await field(app.session, PREMIUM),
    [UNDERLYING]: await field(app.session, UNDERLYING),
  };
  assert.deepEqual(await reading(fresh), OPTIONS_STEPS[0].expect);
  assert.deepEqual(await problems(app.session), []);
});
