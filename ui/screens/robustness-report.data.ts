import type { Column, Metric } from "../components";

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
  {
    name: "Crash",
    returnValue: "-18.2%",
    drawdown: "-21.0%",
    note: "Pause thresholds and cash sleeve reviewed.",
  },
  {
    name: "Recovery",
    returnValue: "+24.8%",
    drawdown: "-4.6%",
    note: "Re-entry discipline matters more than speed.",
  },
  {
    name: "Rising Rates",
    returnValue: "+7.1%",
    drawdown: "-9.3%",
    note: "BIL/cash sleeve dampens duration risk.",
  },
  {
    name: "Sideways",
    returnValue: "+3.4%",
    drawdown: "-8.1%",
    note: "Options income requires historical chain validation.",
  },
];

export const REGIME_COLUMNS: readonly Column<RegimeResult>[] = [
  { title: "Regime", field: "name" },
  { title: "Return", field: "returnValue" },
  { title: "Drawdown", field: "drawdown" },
  { title: "Readout", field: "note" },
];

export const WALK_FORWARD_RULES: readonly string[] = [
  "1. Train window reviews behavior only.",
  "2. Test window uses fixed strategy settings.",
  "3. Failed windows are kept in the report.",
];

export const SENSITIVITY_RULES: readonly string[] = [
  "Risk-up and risk-down allocation shocks.",
  "Trend-filter and rebalance cadence checks.",
  "Benchmark against VTI, 60/40, and cash.",
];
