import type { SelectOption } from "../components";

export const FREQUENCIES: readonly SelectOption[] = [
  { value: "weekly", text: "Weekly" },
  { value: "monthly", text: "Monthly" },
];

export const DEPOSIT_PRIORITY: readonly string[] = [
  "1. Fill underweight core ETFs that pass the 200-day trend filter.",
  "2. Hold weak assets in cash or T-bill equivalents in simulation.",
  "3. Avoid selling unless allocations drift beyond risk limits.",
];
