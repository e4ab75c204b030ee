import type { Column } from "../components";
import type { CsvFile } from "../export";

export interface Recommendation {
  action: string;
  ticker: string;
  quantity: string;
  rationale: string;
  cashEffect: string;
  riskNotes: string;
}

export const RECOMMENDATIONS: readonly Recommendation[] = [
  {
    action: "BUY",
    ticker: "VTI",
    quantity: "0.072",
    rationale: "Use new deposits toward Balanced core allocation.",
    cashEffect: "-$20.00",
    riskNotes: "Trend filter passed; fractional-share simulation only.",
  },
  {
    action: "HOLD",
    ticker: "QQQM",
    quantity: "0.220",
    rationale: "Tactical sleeve is already near target.",
    cashEffect: "$0.00",
    riskNotes: "Do not add while volatility scaling is elevated.",
  },
];

export const RECOMMENDATION_COLUMNS: readonly Column<Recommendation>[] = [
  { title: "Action", field: "action" },
  { title: "Ticker", field: "ticker" },
  { title: "Quantity", field: "quantity" },
  { title: "Rationale", field: "rationale" },
  { title: "Cash", field: "cashEffect" },
  { title: "Risk Notes", field: "riskNotes" },
];

export const RECOMMENDATIONS_CSV: CsvFile<Recommendation> = {
  fileName: "orvalis-recommendations.csv",
  columns: [
    { name: "action", field: "action" },
    { name: "ticker", field: "ticker" },
    { name: "quantity", field: "quantity" },
    { name: "rationale", field: "rationale" },
    { name: "estimated_cash_effect", field: "cashEffect" },
    { name: "risk_notes", field: "riskNotes" },
  ],
};
