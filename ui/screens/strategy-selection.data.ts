export const RISK_PROFILES: readonly string[] = [
  "Conservative",
  "Balanced",
  "Aggressive",
  "High-Income",
  "High-Growth",
  "Custom",
];

export const STRATEGY_ENGINES: readonly { title: string; text: string }[] = [
  {
    title: "Core Compounding",
    text: "DCA, trend filter, quarterly rebalance, fractional simulation.",
  },
  {
    title: "Covered Call Income",
    text: "30-45 DTE, 0.15-0.30 delta, liquidity and earnings filters.",
  },
  {
    title: "Wheel Strategy",
    text: "Cash-secured puts, assignment tracking, covered call exit cycle.",
  },
  { title: "Tactical Momentum", text: "Relative strength ranking capped at profile limits." },
];
