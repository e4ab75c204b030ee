import { Activity, Gauge, Lock } from "lucide-react";
import { useState } from "react";
import {
  EngineCard,
  EngineGrid,
  FormBand,
  MetricGrid,
  NoticeBand,
  Panel,
  ProfileStrip,
  QuestionGrid,
  RuleGrid,
  Screen,
  ScreenTitle,
  type SelectOption,
} from "../components";
import { depositFigures } from "./calculators";

export const RISK_PROFILES: readonly string[] = [
  "Conservative",
  "Balanced",
  "Aggressive",
  "High-Income",
  "High-Growth",
  "Custom",
];

const FREQUENCIES: readonly SelectOption[] = [
  { value: "weekly", text: "Weekly" },
  { value: "monthly", text: "Monthly" },
];

const DEPOSIT_PRIORITY = [
  "1. Fill underweight core ETFs that pass the 200-day trend filter.",
  "2. Hold weak assets in cash or T-bill equivalents in simulation.",
  "3. Avoid selling unless allocations drift beyond risk limits.",
];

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
          { kind: "number", label: "Horizon in months", min: 1, value: horizon, onChange: setHorizon },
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

const STRATEGY_ENGINES = [
  { title: "Core Compounding", text: "DCA, trend filter, quarterly rebalance, fractional simulation." },
  { title: "Covered Call Income", text: "30-45 DTE, 0.15-0.30 delta, liquidity and earnings filters." },
  { title: "Wheel Strategy", text: "Cash-secured puts, assignment tracking, covered call exit cycle." },
  { title: "Tactical Momentum", text: "Relative strength ranking capped at profile limits." },
];

export function StrategySelectionScreen() {
  const [profile, setProfile] = useState("Balanced");

  return (
    <Screen>
      <ScreenTitle eyebrow="System blend" title="Strategy Selection" />
      <ProfileStrip profiles={RISK_PROFILES} selected={profile} onSelect={setProfile} />
      <EngineGrid>
        {STRATEGY_ENGINES.map(({ title, text }) => (
          <EngineCard key={title} icon={Activity} title={title} text={text} />
        ))}
      </EngineGrid>
    </Screen>
  );
}

const RISK_QUESTIONS = [
  "Time horizon",
  "Drawdown tolerance",
  "Income goal",
  "Growth goal",
  "Option experience",
  "Emergency fund status",
  "Concentration tolerance",
];

const ANSWER_SCALE: readonly SelectOption[] = [
  { value: "conservative", text: "Conservative" },
  { value: "balanced", text: "Balanced" },
  { value: "aggressive", text: "Aggressive" },
];

export function RiskQuestionnaireScreen() {
  return (
    <Screen>
      <ScreenTitle eyebrow="Guardrails" title="Risk Questionnaire" />
      <QuestionGrid questions={RISK_QUESTIONS} options={ANSWER_SCALE} defaultValue="balanced" />
      <NoticeBand
        icon={Gauge}
        text="Custom profiles warn when aggressive income strategies exceed 40% of the portfolio."
      />
      <NoticeBand
        icon={Lock}
        text="Canadian stocks are blocked by compliance policy. The engine rejects Canadian country metadata, Canadian exchanges, Canadian ticker suffixes, and known U.S.-listed Canadian issuers."
      />
    </Screen>
  );
}
