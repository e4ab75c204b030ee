import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { metricTiles, renderScreen, tableCells } from "../testing/screen";
import { BacktestingScreen, RobustnessReportScreen } from "./simulation";

describe("BacktestingScreen", () => {
  it("shows the run parameters, the sample results and the test kinds; editing changes no figure", async () => {
    const user = userEvent.setup();
    const main = renderScreen(BacktestingScreen);
    expect(blockNames(main)).toEqual(["div.screen-title", "section.form-band", "div.metric-grid", "section.panel"]);
    const [title, form, , panel] = childOutlines(main);
    expect(title).toBe('div.screen-title(div(p.eyebrow("Simulation lab"),h1("Backtesting")))');
    expect(form).toBe(
      'section.form-band(label("Start date",input[type=date][aria-label=Start date][value=2015-01-01]),' +
        'label("End date",input[type=date][aria-label=End date][value=2025-12-31]),' +
        'label("Initial capital",input[type=number][aria-label=Initial capital][value=500]),' +
        'label("Recurring deposit",input[type=number][aria-label=Recurring deposit][value=5]),' +
        'label("Slippage",input[type=number][aria-label=Slippage][step=0.001][value=0.001]),' +
        'label("Tax drag",input[type=number][aria-label=Tax drag][step=0.01][value=0.15]))',
    );
    expect(panel).toBe(
      'section.panel(div.panel-heading(h2("Regime Tests"),span("Bull, bear, sideways, high volatility, rates, crash, recovery")),' +
        'div.scenario-grid(span("Walk-forward"),span("Out-of-sample"),span("Monte Carlo"),span("Stress"),span("Scenario"),span("Regime")))',
    );
    const metrics = [
      ["CAGR", "8.6%", "metric-good"],
      ["Max Drawdown", "-18.4%", "metric-warn"],
      ["Sharpe", "0.78", "metric-neutral"],
      ["Worst Quarter", "-11.2%", "metric-bad"],
      ["Premium Income", "$214", "metric-neutral"],
      ["Total Return", "$1,842", "metric-good"],
    ];
    expect(metricTiles(main)).toEqual(metrics);
    await user.clear(screen.getByLabelText("Initial capital"));
    await user.type(screen.getByLabelText("Tax drag"), "5");
    expect(metricTiles(main)).toEqual(metrics);
  });
});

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
    expect(title).toBe('div.screen-title(div(p.eyebrow("Anti-overfitting lab"),h1("Robustness Report")))');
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
