import { Gauge, Lock } from "lucide-react";
import { NoticeBand, QuestionGrid, Screen, ScreenTitle } from "../components";
import { ANSWER_SCALE, RISK_QUESTIONS } from "./risk-questionnaire.data";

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
