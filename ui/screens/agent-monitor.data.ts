import { Plug } from "lucide-react";
import type { CheckItem, Column, Metric } from "../components";
import type { CsvFile } from "../export";

export const DESK_METRICS: readonly Metric[] = [
  { label: "Mode", value: "Paper + Manual", tone: "good" },
  { label: "Fake Balance", value: "$500.00", tone: "neutral" },
  { label: "Universe Source", value: "CSV Import", tone: "good" },
  { label: "Tickets Pending", value: "2", tone: "warn" },
  { label: "Premortem Gate", value: "PASS", tone: "good" },
  { label: "Live Trading", value: "Locked", tone: "good" },
  { label: "Canadian Stocks", value: "Blocked", tone: "good" },
  { label: "LLM Spend", value: "$0 default", tone: "good" },
];

export interface Agent {
  name: string;
  mode: string;
  status: string;
  lastRun: string;
  output: string;
}

export const AGENTS: readonly Agent[] = [
  {
    name: "News Monitor",
    mode: "Local CSV / optional RSS later",
    status: "Ready",
    lastRun: "Sample cycle",
    output: "Flags volatility, bankruptcy, dilution, restatements, and earnings risk.",
  },
  {
    name: "Filing Monitor",
    mode: "Local 10-K / 10-Q imports",
    status: "Ready",
    lastRun: "Sample cycle",
    output: "Links reports to tickers and raises risk flags before a ticker can be approved.",
  },
  {
    name: "Stock Curator",
    mode: "Rule-based screener",
    status: "Running in paper",
    lastRun: "Sample cycle",
    output: "Ranks liquidity, trend, premium, downside, volatility, and diversification.",
  },
  {
    name: "Ticket Builder",
    mode: "Manual Robinhood format",
    status: "Ready",
    lastRun: "Sample cycle",
    output: "Creates limit-order tickets the user enters manually in Robinhood.",
  },
];

export interface StrategySleeve {
  strategy: string;
  status: string;
  allocation: string;
  candidates: number;
  rationale: string;
}

export const STRATEGY_SLEEVES: readonly StrategySleeve[] = [
  {
    strategy: "Core Compounding",
    status: "Active",
    allocation: "80%",
    candidates: 2,
    rationale: "Use highest-scoring diversified ETFs/stocks that pass trend and risk gates.",
  },
  {
    strategy: "Covered Call / Wheel Prep",
    status: "Watch",
    allocation: "15%",
    candidates: 2,
    rationale: "Track optionable liquid names, but require enough shares/cash before options.",
  },
  {
    strategy: "Tactical Momentum",
    status: "Wait",
    allocation: "0%",
    candidates: 0,
    rationale: "Momentum sleeve waits because scores or risk flags are not clean enough.",
  },
  {
    strategy: "Do Nothing / Cash",
    status: "Reserve",
    allocation: "0%",
    candidates: 1,
    rationale: "Hold cash/T-bills when candidates are weak, blocked, or unclear.",
  },
];

export interface Candidate {
  ticker: string;
  name: string;
  status: string;
  score: number;
  actionBias: string;
  reason: string;
  flags: string;
}

export const CANDIDATE_UNIVERSE: readonly Candidate[] = [
  {
    ticker: "VTI",
    name: "Vanguard Total Stock Market ETF",
    status: "Candidate",
    score: 82,
    actionBias: "Buy or watch",
    reason: "Core ETF, trend passed, liquidity strong, no local research flags.",
    flags: "None",
  },
  {
    ticker: "QQQM",
    name: "Invesco NASDAQ 100 ETF",
    status: "Candidate",
    score: 74,
    actionBias: "Small tactical buy",
    reason: "Trend passed, but volatility scaling keeps allocation small.",
    flags: "Volatility",
  },
  {
    ticker: "XYZM",
    name: "Speculative Example",
    status: "Avoid",
    score: 31,
    actionBias: "Do not trade",
    reason: "Liquidity and dilution flags failed the risk gate.",
    flags: "Liquidity, dilution",
  },
  {
    ticker: "RY",
    name: "Royal Bank of Canada",
    status: "Blocked",
    score: 0,
    actionBias: "Do not trade",
    reason: "Canadian issuer block.",
    flags: "Compliance",
  },
];

export interface PremortemCheck {
  failureMode: string;
  control: string;
  status: string;
  evidence: string;
}

export const PREMORTEM_CHECKS: readonly PremortemCheck[] = [
  {
    failureMode: "Hardcoded winners create false confidence",
    control: "Daily universe comes from imported candidate data.",
    status: "PASS",
    evidence: "5 imported candidates evaluated in the sample run.",
  },
  {
    failureMode: "The app picks high-premium traps",
    control:
      "Composite score requires liquidity, trend, downside, volatility quality, and diversification.",
    status: "PASS",
    evidence: "Speculative high-premium example was rejected.",
  },
  {
    failureMode: "Canadian stocks slip into recommendations",
    control: "Compliance blocks country, exchange, suffix, and known Canadian issuers.",
    status: "PASS",
    evidence: "RY was blocked before ticket creation.",
  },
  {
    failureMode: "Live trading happens too early",
    control: "Paper broker is executable; Robinhood output is manual_review only.",
    status: "PASS",
    evidence: "2 tickets generated, both manual review.",
  },
];

export interface OrderTicket {
  ticketId: string;
  ticker: string;
  action: string;
  orderType: string;
  quantityKind: string;
  amount: string;
  limitPrice: string;
  timeInForce: string;
  review: string;
  riskNotes: string;
}

export const ORDER_TICKETS: readonly OrderTicket[] = [
  {
    ticketId: "QQQM-01",
    ticker: "QQQM",
    action: "BUY",
    orderType: "Limit",
    quantityKind: "Dollars",
    amount: "$25.00",
    limitPrice: "$221.65",
    timeInForce: "Good for day",
    review: "Trade -> Buy -> Dollars -> Limit -> Review",
    riskNotes: "Tactical sleeve; keep below profile cap.",
  },
  {
    ticketId: "VTI-02",
    ticker: "VTI",
    action: "BUY",
    orderType: "Limit",
    quantityKind: "Dollars",
    amount: "$25.00",
    limitPrice: "$277.09",
    timeInForce: "Good for day",
    review: "Trade -> Buy -> Dollars -> Limit -> Review",
    riskNotes: "Core ETF ticket; paper recommendation only.",
  },
];

export const SLEEVE_COLUMNS: readonly Column<StrategySleeve>[] = [
  { title: "Strategy", field: "strategy" },
  { title: "Status", field: "status" },
  { title: "Allocation Hint", field: "allocation" },
  { title: "Candidates", field: "candidates" },
  { title: "Rationale", field: "rationale" },
];

export const CANDIDATE_COLUMNS: readonly Column<Candidate>[] = [
  { title: "Ticker", field: "ticker" },
  { title: "Name", field: "name" },
  { title: "Status", field: "status" },
  { title: "Score", field: "score" },
  { title: "Bias", field: "actionBias" },
  { title: "Reason", field: "reason" },
  { title: "Flags", field: "flags" },
];

export const PREMORTEM_COLUMNS: readonly Column<PremortemCheck>[] = [
  { title: "Premortem Failure", field: "failureMode" },
  { title: "Control", field: "control" },
  { title: "Status", field: "status" },
  { title: "Evidence", field: "evidence" },
];

// The quantity kind goes only into the exported tickets file.
export const TICKET_COLUMNS: readonly Column<OrderTicket>[] = [
  { title: "Ticket", field: "ticketId" },
  { title: "Ticker", field: "ticker" },
  { title: "Action", field: "action" },
  { title: "Order", field: "orderType" },
  { title: "Amount", field: "amount" },
  { title: "Limit", field: "limitPrice" },
  { title: "TIF", field: "timeInForce" },
  { title: "Review", field: "review" },
  { title: "Risk Notes", field: "riskNotes" },
];

export const BOUNDARY: readonly CheckItem[] = [
  { text: "Paper broker can simulate fills against a fake balance." },
  { text: "Manual Robinhood adapter exports reviewable order tickets." },
  {
    text: "Live adapters require official API support, OS keychain secrets, and a kill switch.",
    icon: Plug,
  },
];

export const TICKET_RULES: readonly string[] = [
  "Use limit orders for price control.",
  "Dollar-based ETF tickets keep small accounts usable.",
  "Every ticket remains manual review until the user executes it.",
];

export const TICKETS_CSV: CsvFile<OrderTicket> = {
  fileName: "orvalis-robinhood-tickets.csv",
  columns: [
    { name: "ticket_id", field: "ticketId" },
    { name: "ticker", field: "ticker" },
    { name: "action", field: "action" },
    { name: "order_type", field: "orderType" },
    { name: "quantity_kind", field: "quantityKind" },
    { name: "amount", field: "amount" },
    { name: "limit_price", field: "limitPrice" },
    { name: "time_in_force", field: "timeInForce" },
    { name: "review", field: "review" },
    { name: "risk_notes", field: "riskNotes" },
  ],
};
