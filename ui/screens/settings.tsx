import { FormBand, Screen, ScreenTitle, SettingsGrid } from "../components";
import { TOGGLES } from "./settings.data";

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
