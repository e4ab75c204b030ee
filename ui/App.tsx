import { useMemo, useState, type ComponentType } from "react";
import { NAV_ITEMS, type ScreenId } from "./nav";
import {
  AgentMonitorScreen,
  BacktestingScreen,
  CoveredCallScreenerScreen,
  DashboardScreen,
  DepositPlannerScreen,
  LocalDataManagerScreen,
  OptionsChainSimulatorScreen,
  ResearchFeedScreen,
  RiskQuestionnaireScreen,
  RobustnessReportScreen,
  SettingsScreen,
  StrategySelectionScreen,
  TradeRecommendationsScreen,
  WheelSimulatorScreen,
} from "./screens";

// Each id has a component type of its own, so switching entries unmounts the
// previous screen and every visit starts from the screen's initial values.
const SCREENS: Record<ScreenId, ComponentType> = {
  dashboard: DashboardScreen,
  deposits: DepositPlannerScreen,
  strategy: StrategySelectionScreen,
  risk: RiskQuestionnaireScreen,
  "covered-calls": CoveredCallScreenerScreen,
  "options-chain": OptionsChainSimulatorScreen,
  wheel: WheelSimulatorScreen,
  backtesting: BacktestingScreen,
  robustness: RobustnessReportScreen,
  research: ResearchFeedScreen,
  agents: AgentMonitorScreen,
  recommendations: TradeRecommendationsScreen,
  data: LocalDataManagerScreen,
  settings: SettingsScreen,
};

export default function App() {
  const [active, setActive] = useState<ScreenId>("dashboard");
  const Screen: ComponentType = useMemo(() => SCREENS[active], [active]);

  return (
    <div className="app-shell">
      <aside className="sidebar">
        <div className="brand">
          <div className="brand-mark">OV</div>
          <div>
            <strong>Orvalis</strong>
            <span>Local v1</span>
          </div>
        </div>
        <nav aria-label="Primary">
          {NAV_ITEMS.map(({ id, label, icon: Icon }) => (
            <button
              key={id}
              type="button"
              className={id === active ? "nav-item active" : "nav-item"}
              aria-current={id === active ? "page" : undefined}
              onClick={() => setActive(id)}
            >
              <Icon size={17} />
              <span>{label}</span>
            </button>
          ))}
        </nav>
      </aside>
      <Screen />
    </div>
  );
}
