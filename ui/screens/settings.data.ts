import type { Toggle } from "../components";

const SWITCHES: readonly { label: string; checked: boolean }[] = [
  { label: "Offline mode", checked: true },
  { label: "Optional market data downloads", checked: false },
  { label: "Optional research downloads", checked: false },
  { label: "Paper broker adapter", checked: true },
  { label: "Manual Robinhood tickets", checked: true },
  { label: "Broker API integration", checked: false },
  { label: "Live trading kill switch", checked: false },
  { label: "Third-party telemetry", checked: false },
  { label: "Block Canadian stocks", checked: true },
  { label: "Database encryption", checked: false },
];

// Every other switch shows a position this build holds fixed.
const CHANGEABLE = new Set(["Database encryption", "Live trading kill switch"]);

export const TOGGLES: readonly Toggle[] = SWITCHES.map(({ label, checked }) => ({
  label,
  checked,
  disabled: !CHANGEABLE.has(label),
}));
