import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { blockNames, childOutlines } from "../testing/outline";
import { metricTiles, renderScreen } from "../testing/screen";
import { BacktestingScreen } from "./backtesting";

describe("BacktestingScreen", () => {
  it("shows the run parameters, the sample results and the test kinds; editing changes no figure", async () => {
    const user = userEvent.setup();
    const main = renderScreen(BacktestingScreen);
    expect(blockNames(main)).toEqual([
      "div.screen-title",
      "section.form-band",
      "div.metric-grid",
      "section.panel",
    ]);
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
