import { describe, expect, it } from "vitest";
import { depositFigures, optionFigures } from "./calculators";

describe("depositFigures", () => {
  it.each([
    ["start", 5, 120, "$21.66", "$2600"],
    ["deposit emptied", 0, 120, "$0.00", "$0"],
    ["horizon emptied", 5, 0, "$21.66", "$0"],
    ["negative zero total has no sign", 0, -120, "$0.00", "$0"],
    ["negative deposit", -5, 120, "$-21.66", "$-2600"],
    ["small negative rounds to -0.00", -0.001, 120, "$-0.00", "$-1"],
    ["fractional horizon", 5, 1.5, "$21.66", "$32"],
    ["huge values switch to exponent form", 3e20, 1, "$1.2999e+21", "$1.2999e+21"],
    ["not a number", NaN, 120, "$NaN", "$NaN"],
  ])("%s: %s and %s give %s and %s", (_name, deposit, horizon, monthly, total) => {
    expect(depositFigures(deposit, horizon)).toEqual({
      monthlyFlow: monthly,
      totalContributions: total,
    });
  });
});

describe("optionFigures", () => {
  it.each([
    ["start", 2.2, 275, "0.80%", "9.6%", "$272.80"],
    ["ratio rounded before scaling", 2.2, 270, "0.81%", "9.7%", "$267.80"],
    ["annualized from the rounded ratio", 2.2, 285, "0.77%", "9.2%", "$282.80"],
    ["premium emptied", 0, 275, "0.00%", "0.0%", "$275.00"],
    ["underlying emptied", 2.2, 0, "Infinity%", "Infinity%", "$-2.20"],
    ["both emptied", 0, 0, "NaN%", "NaN%", "$0.00"],
    ["negative premium", -2.2, 275, "-0.80%", "-9.6%", "$277.20"],
    ["negative premium, zero underlying", -2.2, 0, "-Infinity%", "-Infinity%", "$2.20"],
    ["tiny premium", 0.01, 275, "0.00%", "0.0%", "$274.99"],
    ["tiny negative premium reads back as negative zero", -0.01, 275, "0.00%", "0.0%", "$275.01"],
    ["premium equal to underlying", 275, 275, "100.00%", "1200.0%", "$0.00"],
  ])("%s: %s over %s", (_name, premium, underlying, monthly, annual, breakeven) => {
    expect(optionFigures(premium, underlying)).toEqual({
      monthlyYield: monthly,
      annualizedYield: annual,
      breakeven,
    });
  });
});
