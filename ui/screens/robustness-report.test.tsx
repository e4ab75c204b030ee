import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { metricTiles, renderScreen, tableCells } from "../testing/screen";
import { RobustnessReportScreen } from "./robustness-report";

describe("RobustnessReportScreen", () => {
  it("states the policy, its settings, both compact rule lists and the regime table", () => {
    const main = renderScreen(RobustnessReportScreen);
    expect(blockNames(main)).toEqual([
      "div.screen-title",
      "section.notice-band",
      "div.metric-grid",
      "section.two-column",
      "div.table-wrap",
    ]);
    const [title, notice, , columns] = childOutlines(main);
    expect(title).toBe(
      'div.screen-title(div(p.eyebrow("Anti-overfitting lab"),h1("Robustness Report")))',
    );
    expect(notice).toBe(
      'section.notice-band(icon:shield-check@18,p("Robustness mode does not optimize parameters. It tests whether a fixed strategy survives longer history, out-of-sample windows, regime changes, Monte Carlo reshuffling, and weight sensitivity."))',
    );
    expect(columns).toBe(
      "section.two-column(" +
        'div.panel(div.panel-heading(h2("Walk-Forward Rules"),span("Locked before test")),div.rule-grid.compact(' +
        'span("1. Train window reviews behavior only."),span("2. Test window uses fixed strategy settings."),span("3. Failed windows are kept in the report."))),' +
        'div.panel(div.panel-heading(h2("Sensitivity"),span("Fragility check")),div.rule-grid.compact(' +
        'span("Risk-up and risk-down allocation shocks."),span("Trend-filter and rebalance cadence checks."),span("Benchmark against VTI, 60/40, and cash."))))',
    );
    expect(metricTiles(main)).toEqual([
      ["History Target", "15+ years", "metric-neutral"],
      ["Walk-Forward", "3y train / 1y test", "metric-neutral"],
      ["Monte Carlo Paths", "250", "metric-neutral"],
      ["Optimization", "Disabled", "metric-good"],
      ["Fragility Check", "Required", "metric-warn"],
      ["Benchmark Set", "VTI / 60-40 / Cash", "metric-neutral"],
    ]);
    expect(tableCells(main.querySelector("table")!)).toEqual([
      ["Regime", "Return", "Drawdown", "Readout"],
      ["Crash", "-18.2%", "-21.0%", "Pause thresholds and cash sleeve reviewed."],
      ["Recovery", "+24.8%", "-4.6%", "Re-entry discipline matters more than speed."],
      ["Rising Rates", "+7.1%", "-9.3%", "BIL/cash sleeve dampens duration risk."],
      ["Sideways", "+3.4%", "-8.1%", "Options income requires historical chain validation."],
    ]);
  });
});
