import { FormBand, MetricGrid, Panel, ScenarioGrid, Screen, ScreenTitle } from "../components";
import { BACKTEST_METRICS, TEST_KINDS } from "./backtesting.data";

export function BacktestingScreen() {
  return (
    <Screen>
      <ScreenTitle eyebrow="Simulation lab" title="Backtesting" />
      <FormBand
        fields={[
          { kind: "date", label: "Start date", defaultValue: "2015-01-01" },
          { kind: "date", label: "End date", defaultValue: "2025-12-31" },
          { kind: "number", label: "Initial capital", defaultValue: 500 },
          { kind: "number", label: "Recurring deposit", defaultValue: 5 },
          { kind: "number", label: "Slippage", step: "0.001", defaultValue: 0.001 },
          { kind: "number", label: "Tax drag", step: "0.01", defaultValue: 0.15 },
        ]}
      />
      <MetricGrid metrics={BACKTEST_METRICS} />
      <Panel
        as="section"
        title="Regime Tests"
        caption="Bull, bear, sideways, high volatility, rates, crash, recovery"
      >
        <ScenarioGrid names={TEST_KINDS} />
      </Panel>
    </Screen>
  );
}
