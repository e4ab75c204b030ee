import { TriangleAlert } from "lucide-react";
import { useState } from "react";
import {
  DataTable,
  FormBand,
  FormStack,
  MetricGrid,
  NoticeBand,
  Panel,
  Screen,
  ScreenTitle,
  TwoColumn,
  type Column,
} from "../components";
import { optionFigures } from "./calculators";

export interface CoveredCallCandidate {
  ticker: string;
  name: string;
  score: number;
  trend: string;
  liquidity: string;
  premiumYield: string;
  assignmentRisk: string;
  warning: string;
}

export const COVERED_CALL_CANDIDATES: readonly CoveredCallCandidate[] = [
  {
    ticker: "VTI",
    name: "Total US Market ETF",
    score: 86,
    trend: "Above 200D",
    liquidity: "Excellent",
    premiumYield: "0.8% mo.",
    assignmentRisk: "Lower",
    warning: "Requires 100 shares before calls",
  },
  {
    ticker: "QQQM",
    name: "Nasdaq 100 ETF",
    score: 78,
    trend: "Above 200D",
    liquidity: "Good",
    premiumYield: "1.3% mo.",
    assignmentRisk: "Moderate",
    warning: "Higher volatility sleeve",
  },
  {
    ticker: "RY",
    name: "Royal Bank of Canada",
    score: 22,
    trend: "Blocked",
    liquidity: "N/A",
    premiumYield: "N/A",
    assignmentRisk: "High",
    warning: "Blocked: Canadian issuer",
  },
];

const CANDIDATE_COLUMNS: readonly Column<CoveredCallCandidate>[] = [
  { title: "Ticker", field: "ticker" },
  { title: "Name", field: "name" },
  { title: "Score", field: "score" },
  { title: "Trend", field: "trend" },
  { title: "Liquidity", field: "liquidity" },
  { title: "Premium", field: "premiumYield" },
  { title: "Assignment", field: "assignmentRisk" },
  { title: "Risk", field: "warning" },
];

export function CoveredCallScreenerScreen() {
  return (
    <Screen>
      <ScreenTitle eyebrow="Income candidates" title="Covered Call Screener" />
      <NoticeBand
        icon={TriangleAlert}
        text="Covered calls require 100 owned shares per option contract. A $5 account can simulate growth toward eligibility or use covered-call ETF assumptions, but it cannot sell covered calls directly in v1."
      />
      <DataTable columns={CANDIDATE_COLUMNS} rows={COVERED_CALL_CANDIDATES} rowKey={(c) => c.ticker} />
    </Screen>
  );
}

export function OptionsChainSimulatorScreen() {
  const [premium, setPremium] = useState(2.2);
  const [underlying, setUnderlying] = useState(275);
  const { monthlyYield, annualizedYield, breakeven } = optionFigures(premium, underlying);

  return (
    <Screen>
      <ScreenTitle eyebrow="Contract analyzer" title="Options Chain Simulator" />
      <FormBand
        fields={[
          { kind: "date", label: "Expiration", defaultValue: "2026-06-19" },
          { kind: "number", label: "Strike", defaultValue: 285 },
          { kind: "number", label: "Delta", step: "0.01", defaultValue: 0.24 },
          { kind: "number", label: "Premium", step: "0.01", value: premium, onChange: setPremium },
          { kind: "number", label: "Underlying", step: "0.01", value: underlying, onChange: setUnderlying },
        ]}
      />
      <MetricGrid
        metrics={[
          { label: "Monthly Yield", value: monthlyYield, tone: "neutral" },
          { label: "Annualized Yield", value: annualizedYield, tone: "warn" },
          { label: "Breakeven", value: breakeven, tone: "neutral" },
          { label: "Assignment Risk", value: "Lower", tone: "neutral" },
        ]}
      />
    </Screen>
  );
}

export function WheelSimulatorScreen() {
  return (
    <Screen>
      <ScreenTitle eyebrow="Cash-secured cycle" title="Wheel Simulator" />
      <TwoColumn
        left={
          <Panel title="Put Phase" caption="30-45 DTE">
            <FormStack
              fields={[
                { kind: "number", label: "Put strike", defaultValue: 270 },
                { kind: "number", label: "Put premium", defaultValue: 2.35 },
                { kind: "number", label: "Cash collateral", defaultValue: 27000 },
              ]}
            />
          </Panel>
        }
        right={
          <Panel title="Call Phase" caption="If assigned">
            <FormStack
              fields={[
                { kind: "number", label: "Call strike", defaultValue: 285 },
                { kind: "number", label: "Call premium", defaultValue: 2.2 },
                { kind: "number", label: "Shares", defaultValue: 100 },
              ]}
            />
          </Panel>
        }
      />
      <NoticeBand
        icon={TriangleAlert}
        text="No naked puts, no margin, no leverage, no martingale, and no automatic doubling down."
      />
    </Screen>
  );
}
