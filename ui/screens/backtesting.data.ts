import type { Metric } from "../components";

export const BACKTEST_METRICS: readonly Metric[] = [
  { label: "CAGR", value: "8.6%", tone: "good" },
  { label: "Max Drawdown", value: "-18.4%", tone: "warn" },
  { label: "Sharpe", value: "0.78", tone: "neutral" },
  { label: "Worst Quarter", value: "-11.2%", tone: "bad" },
  { label: "Premium Income", value: "$214", tone: "neutral" },
  { label: "Total Return", value: "$1,842", tone: "good" },
];

export const TEST_KINDS: readonly string[] = [
  "Walk-forward",
  "Out-of-sample",
  "Monte Carlo",
  "Stress",
  "Scenario",
  "Regime",
];
