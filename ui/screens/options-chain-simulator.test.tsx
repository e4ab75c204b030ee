import { fireEvent, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { metricTiles, renderScreen } from "../testing/screen";
import { OptionsChainSimulatorScreen } from "./options-chain-simulator";

const field = (name: string) => screen.getByLabelText(name) as HTMLInputElement;

function optionMetrics(monthly: string, annual: string, breakeven: string) {
  return [
    ["Monthly Yield", monthly, "metric-neutral"],
    ["Annualized Yield", annual, "metric-warn"],
    ["Breakeven", breakeven, "metric-neutral"],
    ["Assignment Risk", "Lower", "metric-neutral"],
  ];
}

describe("OptionsChainSimulatorScreen", () => {
  it("lays out five fields and the start figures", () => {
    const main = renderScreen(OptionsChainSimulatorScreen);
    expect(blockNames(main)).toEqual(["div.screen-title", "section.form-band", "div.metric-grid"]);
    const [title, form] = childOutlines(main);
    expect(title).toBe(
      'div.screen-title(div(p.eyebrow("Contract analyzer"),h1("Options Chain Simulator")))',
    );
    expect(form).toBe(
      'section.form-band(label("Expiration",input[type=date][aria-label=Expiration][value=2026-06-19]),' +
        'label("Strike",input[type=number][aria-label=Strike][value=285]),' +
        'label("Delta",input[type=number][aria-label=Delta][step=0.01][value=0.24]),' +
        'label("Premium",input[type=number][aria-label=Premium][step=0.01][value=2.2]),' +
        'label("Underlying",input[type=number][aria-label=Underlying][step=0.01][value=275]))',
    );
    expect(metricTiles(main)).toEqual(optionMetrics("0.80%", "9.6%", "$272.80"));
  });

  it.each([
    ["underlying 270", [["Underlying", "270"]], "0.81%", "9.7%", "$267.80"],
    ["premium emptied", [["Premium", ""]], "0.00%", "0.0%", "$275.00"],
    ["underlying emptied", [["Underlying", ""]], "Infinity%", "Infinity%", "$-2.20"],
    [
      "both emptied",
      [
        ["Premium", ""],
        ["Underlying", ""],
      ],
      "NaN%",
      "NaN%",
      "$0.00",
    ],
    ["premium 275", [["Premium", "275"]], "100.00%", "1200.0%", "$0.00"],
  ])("typing: %s", async (_name, edits, monthly, annual, breakeven) => {
    const user = userEvent.setup();
    const main = renderScreen(OptionsChainSimulatorScreen);
    for (const [label, text] of edits) {
      await user.clear(field(label));
      if (text) await user.type(field(label), text);
      expect(Number(field(label).value)).toBe(Number(text));
    }
    expect(metricTiles(main)).toEqual(optionMetrics(monthly, annual, breakeven));
  });

  it("an emptied field shows 0", () => {
    renderScreen(OptionsChainSimulatorScreen);
    fireEvent.change(field("Underlying"), { target: { value: "" } });
    expect(field("Underlying").value).toBe("0");
  });

  it("expiration, strike and delta feed no figure", async () => {
    const user = userEvent.setup();
    const main = renderScreen(OptionsChainSimulatorScreen);
    await user.clear(field("Strike"));
    await user.type(field("Delta"), "9");
    fireEvent.change(field("Expiration"), { target: { value: "" } });
    expect(field("Strike").value).toBe("");
    expect(metricTiles(main)).toEqual(optionMetrics("0.80%", "9.6%", "$272.80"));
  });
});
