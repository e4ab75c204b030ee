import { useState } from "react";
import { FormBand, MetricGrid, Screen, ScreenTitle } from "../components";
import { optionFigures } from "./calculators";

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
          {
            kind: "number",
            label: "Underlying",
            step: "0.01",
            value: underlying,
            onChange: setUnderlying,
          },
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
