import { useState } from "react";
import { FormBand, MetricGrid, Panel, RuleGrid, Screen, ScreenTitle } from "../components";
import { depositFigures } from "./calculators";
import { DEPOSIT_PRIORITY, FREQUENCIES } from "./deposit-planner.data";

export function DepositPlannerScreen() {
  const [deposit, setDeposit] = useState(5);
  const [horizon, setHorizon] = useState(120);
  const { monthlyFlow, totalContributions } = depositFigures(deposit, horizon);

  return (
    <Screen>
      <ScreenTitle eyebrow="Contribution engine" title="Deposit Planner" />
      <FormBand
        fields={[
          { kind: "number", label: "Deposit amount", min: 5, value: deposit, onChange: setDeposit },
          { kind: "select", label: "Frequency", defaultValue: "weekly", options: FREQUENCIES },
          {
            kind: "number",
            label: "Horizon in months",
            min: 1,
            value: horizon,
            onChange: setHorizon,
          },
        ]}
      />
      <MetricGrid
        metrics={[
          { label: "Minimum Deposit", value: "$5", tone: "neutral" },
          { label: "Monthly Flow", value: monthlyFlow, tone: "good" },
          { label: "Total Contributions", value: totalContributions, tone: "neutral" },
          { label: "Rebalance Rule", value: "Quarterly", tone: "neutral" },
        ]}
      />
      <Panel as="section" title="Deposit Priority" caption="New cash first">
        <RuleGrid rules={DEPOSIT_PRIORITY} />
      </Panel>
    </Screen>
  );
}
