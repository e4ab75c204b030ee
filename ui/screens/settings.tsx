import { FormBand, Screen, ScreenTitle, SettingsGrid } from "../components";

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

const TOGGLES = SWITCHES.map(({ label, checked }) => ({ label, checked, disabled: !CHANGEABLE.has(label) }));

export function SettingsScreen() {
  return (
    <Screen>
      <ScreenTitle eyebrow="Local-first controls" title="Settings" />
      <SettingsGrid toggles={TOGGLES} />
      <FormBand
        fields={[
          { kind: "number", label: "Max position size", defaultValue: 15 },
          { kind: "number", label: "Max sector exposure", defaultValue: 30 },
          { kind: "number", label: "Drawdown pause", defaultValue: 18 },
          { kind: "number", label: "Slippage assumption", step: "0.001", defaultValue: 0.001 },
        ]}
      />
    </Screen>
  );
}
