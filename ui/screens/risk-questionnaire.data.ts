import type { SelectOption } from "../components";

export const RISK_QUESTIONS: readonly string[] = [
  "Time horizon",
  "Drawdown tolerance",
  "Income goal",
  "Growth goal",
  "Option experience",
  "Emergency fund status",
  "Concentration tolerance",
];

export const ANSWER_SCALE: readonly SelectOption[] = [
  { value: "conservative", text: "Conservative" },
  { value: "balanced", text: "Balanced" },
  { value: "aggressive", text: "Aggressive" },
];
