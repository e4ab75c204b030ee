import { fireEvent, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { metricTiles, renderScreen, tableCells } from "../testing/screen";
import { CoveredCallScreenerScreen, OptionsChainSimulatorScreen, WheelSimulatorScreen } from "./options";

const field = (name: string) => screen.getByLabelText(name) as HTMLInputElement;

function optionMetrics(monthly: string, annual: string, breakeven: string) {
  return [
    ["Monthly Yield", monthly, "metric-neutral"],
    ["Annualized Yield", annual, "metric-warn"],
    ["Breakeven", breakeven, "metric-neutral"],
    ["Assignment Risk", "Lower", "metric-neutral"],
  ];
}

describe("CoveredCallScreenerScreen", () => {
  it("warns about share counts and lists the three candidates as stored", () => {
    const main = renderScreen(CoveredCallScreenerScreen);
    expect(blockNames(main)).toEqual(["div.screen-title", "section.notice-band", "div.table-wrap"]);
    const [title, notice] = childOutlines(main);
    expect(title).toBe('div.screen-title(div(p.eyebrow("Income candidates"),h1("Covered Call Screener")))');
    expect(notice).toBe(
      'section.notice-band(icon:triangle-alert@18,p("Covered calls require 100 owned shares per option contract. A $5 account can simulate growth toward eligibility or use covered-call ETF assumptions, but it cannot sell covered calls directly in v1."))',
    );
    expect(tableCells(main.querySelector("table")!)).toEqual([
      ["Ticker", "Name", "Score", "Trend", "Liquidity", "Premium", "Assignment", "Risk"],
      ["VTI", "Total US Market ETF", "86", "Above 200D", "Excellent", "0.8% mo.", "Lower", "Requires 100 shares before calls"],
      ["QQQM", "Nasdaq 100 ETF", "78", "Above 200D", "Good", "1.3% mo.", "Moderate", "Higher volatility sleeve"],
      ["RY", "Royal Bank of Canada", "22", "Blocked", "N/A", "N/A", "High", "Blocked: Canadian issuer"],
    ]);
  });
});

describe("OptionsChainSimulatorScreen", () => {
  it("lays out five fields and the start figures", () => {
    const main = renderScreen(OptionsChainSimulatorScreen);
    expect(blockNames(main)).toEqual(["div.screen-title", "section.form-band", "div.metric-grid"]);
    const [title, form] = childOutlines(main);
    expect(title).toBe('div.screen-title(div(p.eyebrow("Contract analyzer"),h1("Options Chain Simulator")))');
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
    ["both emptied", [["Premium", ""], ["Underlying", ""]], "NaN%", "NaN%", "$0.00"],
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

describe("WheelSimulatorScreen", () => {
  it("lays out both phases as independent fields and the guardrail", async () => {
    const user = userEvent.setup();
    const main = renderScreen(WheelSimulatorScreen);
    expect(blockNames(main)).toEqual(["div.screen-title", "section.two-column", "section.notice-band"]);
    const [title, columns, notice] = childOutlines(main);
    expect(title).toBe('div.screen-title(div(p.eyebrow("Cash-secured cycle"),h1("Wheel Simulator")))');
    expect(columns).toBe(
      "section.two-column(" +
        'div.panel(div.panel-heading(h2("Put Phase"),span("30-45 DTE")),div.form-stack(' +
        'label("Put strike",input[type=number][aria-label=Put strike][value=270]),label("Put premium",input[type=number][aria-label=Put premium][value=2.35]),' +
        'label("Cash collateral",input[type=number][aria-label=Cash collateral][value=27000]))),' +
        'div.panel(div.panel-heading(h2("Call Phase"),span("If assigned")),div.form-stack(' +
        'label("Call strike",input[type=number][aria-label=Call strike][value=285]),label("Call premium",input[type=number][aria-label=Call premium][value=2.2]),' +
        'label("Shares",input[type=number][aria-label=Shares][value=100]))))',
    );
    expect(notice).toBe(
      'section.notice-band(icon:triangle-alert@18,p("No naked puts, no margin, no leverage, no martingale, and no automatic doubling down."))',
    );
    await user.clear(field("Put strike"));
    await user.type(field("Put strike"), "300");
    const values = ["Put strike", "Put premium", "Cash collateral", "Call strike", "Call premium", "Shares"].map(
      (label) => field(label).value,
    );
    expect(values).toEqual(["300", "2.35", "27000", "285", "2.2", "100"]);
  });
});
