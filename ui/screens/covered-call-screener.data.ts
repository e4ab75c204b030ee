import type { Column } from "../components";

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

export const CANDIDATE_COLUMNS: readonly Column<CoveredCallCandidate>[] = [
  { title: "Ticker", field: "ticker" },
  { title: "Name", field: "name" },
  { title: "Score", field: "score" },
  { title: "Trend", field: "trend" },
  { title: "Liquidity", field: "liquidity" },
  { title: "Premium", field: "premiumYield" },
  { title: "Assignment", field: "assignmentRisk" },
  { title: "Risk", field: "warning" },
];
