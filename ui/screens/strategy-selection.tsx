import { Activity } from "lucide-react";
import { useState } from "react";
import { EngineCard, EngineGrid, ProfileStrip, Screen, ScreenTitle } from "../components";
import { RISK_PROFILES, STRATEGY_ENGINES } from "./strategy-selection.data";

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
