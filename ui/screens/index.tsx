export { DashboardScreen } from "./dashboard";
export { CoveredCallScreenerScreen, OptionsChainSimulatorScreen, WheelSimulatorScreen } from "./options";
export { DepositPlannerScreen, RiskQuestionnaireScreen, StrategySelectionScreen } from "./planning";
export { LocalDataManagerScreen, ResearchFeedScreen } from "./research";
export { SettingsScreen } from "./settings";
export { BacktestingScreen, RobustnessReportScreen } from "./simulation";

// The desk and the recommendations arrive with their exports.
function placeholder(title: string) {
  return function PlaceholderScreen() {
    return (
      <main className="screen">
        <div className="screen-title">
          <div>
            <p className="eyebrow">Coming soon</p>
            <h1>{title}</h1>
          </div>
        </div>
      </main>
    );
  };
}

export const AgentMonitorScreen = placeholder("Agent Monitor");
export const TradeRecommendationsScreen = placeholder("Trade Recommendations");
