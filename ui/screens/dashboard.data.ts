import type { AllocationRow, CheckItem, Metric } from "../components";

export const DASHBOARD_METRICS: readonly Metric[] = [
  { label: "Total Portfolio", value: "$527.42", tone: "neutral" },
  { label: "Cash", value: "$22.08", tone: "neutral" },
  { label: "Contributions", value: "$500.00", tone: "neutral" },
  { label: "Total Return", value: "+5.48%", tone: "good" },
  { label: "Premium Income", value: "$0.00", tone: "warn" },
  { label: "Unrealized P/L", value: "+$27.42", tone: "good" },
  { label: "Drawdown", value: "-3.2%", tone: "neutral" },
  { label: "Risk Status", value: "Within Limits", tone: "good" },
];

// Sample shares as stored; they add up to 104 and are drawn unscaled.
export const ALLOCATION_SLEEVES: readonly AllocationRow[] = [
  { label: "Core ETFs", value: 80, color: "bg-emerald-600" },
  { label: "Income Sleeve", value: 15, color: "bg-blue-600" },
  { label: "Tactical", value: 5, color: "bg-amber-500" },
  { label: "Cash", value: 4, color: "bg-stone-500" },
];

export const RISK_GATE_RULES: readonly CheckItem[] = [
  { text: "No margin, naked options, or unlimited-risk trades." },
  { text: "Premium income displayed with total return." },
  { text: "Broker API disabled until explicit future authorization." },
];
