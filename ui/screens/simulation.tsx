import { ShieldCheck } from "lucide-react";
import {
  DataTable,
  FormBand,
  MetricGrid,
  NoticeBand,
  Panel,
  RuleGrid,
  ScenarioGrid,
  Screen,
  ScreenTitle,
  TwoColumn,
  type Column,
  type Metric,
} from "../components";

export const BACKTEST_METRICS: readonly Metric[] = [
  { label: "CAGR", value: "8.6%", tone: "good" },
  { label: "Max Drawdown", value: "-18.4%", tone: "warn" },
  { label: "Sharpe", value: "0.78", tone: "neutral" },
  { label: "Worst Quarter", value: "-11.2%", tone: "bad" },
  { label: "Premium Income", value: "$214", tone: "neutral" },
  { label: "Total Return", value: "$1,842", tone: "good" },
];

const TEST_KINDS = ["Walk-forward", "Out-of-sample", "Monte Carlo", "Stress", "Scenario", "Regime"];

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
      <Panel as="section" title="Regime Tests" caption="Bull, bear, sideways, high volatility, rates, crash, recovery">
        <ScenarioGrid names={TEST_KINDS} />
      </Panel>
    </Screen>
  );
}

export const ROBUSTNESS_METRICS: readonly Metric[] = [
  { label: "History Target", value: "15+ years", tone: "neutral" },
  { label: "Walk-Forward", value: "3y train / 1y test", tone: "neutral" },
  { label: "Monte Carlo Paths", value: "250", tone: "neutral" },
  { label: "Optimization", value: "Disabled", tone: "good" },
  { label: "Fragility Check", value: "Required", tone: "warn" },
  { label: "Benchmark Set", value: "VTI / 60-40 / Cash", tone: "neutral" },
];

export interface RegimeResult {
  name: string;
  returnValue: string;
  drawdown: string;
  note: string;
}

export const REGIME_RESULTS: readonly RegimeResult[] = [
  { name: "Crash", returnValue: "-18.2%", drawdown: "-21.0%", note: "Pause thresholds and cash sleeve reviewed." },
  { name: "Recovery", returnValue: "+24.8%", drawdown: "-4.6%", note: "Re-entry discipline matters more than speed." },
  { name: "Rising Rates", returnValue: "+7.1%", drawdown: "-9.3%", note: "BIL/cash sleeve dampens duration risk." },
  { name: "Sideways", returnValue: "+3.4%", drawdown: "-8.1%", note: "Options income requires historical chain validation." },
];

const REGIME_COLUMNS: readonly Column<RegimeResult>[] = [
  { title: "Regime", field: "name" },
  { title: "Return", field: "returnValue" },
  { title: "Drawdown", field: "drawdown" },
  { title: "Readout", field: "note" },
];

const WALK_FORWARD_RULES = [
  "1. Train window reviews behavior only.",
  "2. Test window uses fixed strategy settings.",
  "3. Failed windows are kept in the report.",
];

const SENSITIVITY_RULES = [
  "Risk-up and risk-down allocation shocks.",
  "Trend-filter and rebalance cadence checks.",
  "Benchmark against VTI, 60/40, and cash.",
];

export function RobustnessReportScreen() {
  return (
    <Screen>
      <ScreenTitle eyebrow="Anti-overfitting lab" title="Robustness Report" />
      <NoticeBand
        icon={ShieldCheck}
        text="Robustness mode does not optimize parameters. It tests whether a fixed strategy survives longer history, out-of-sample windows, regime changes, Monte Carlo reshuffling, and weight sensitivity."
      />
      <MetricGrid metrics={ROBUSTNESS_METRICS} />
      <TwoColumn
        left={
          <Panel title="Walk-Forward Rules" caption="Locked before test">
            <RuleGrid compact rules={WALK_FORWARD_RULES} />
          </Panel>
        }
        right={
          <Panel title="Sensitivity" caption="Fragility check">
            <RuleGrid compact rules={SENSITIVITY_RULES} />
          </Panel>
        }
      />
      <DataTable columns={REGIME_COLUMNS} rows={REGIME_RESULTS} rowKey={(r) => r.name} />
    </Screen>
  );
}
