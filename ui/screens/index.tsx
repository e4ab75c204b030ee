// Screens that are not in place yet show their title in an empty screen
// frame, so the sidebar can be exercised end to end before they land.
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

export const DashboardScreen = placeholder("Dashboard");
export const DepositPlannerScreen = placeholder("Deposit Planner");
export const StrategySelectionScreen = placeholder("Strategy Selection");
export const RiskQuestionnaireScreen = placeholder("Risk Questionnaire");
export const CoveredCallScreenerScreen = placeholder("Covered Call Screener");
export const OptionsChainSimulatorScreen = placeholder("Options Chain Simulator");
export const WheelSimulatorScreen = placeholder("Wheel Simulator");
export const BacktestingScreen = placeholder("Backtesting");
export const RobustnessReportScreen = placeholder("Robustness Report");
export const ResearchFeedScreen = placeholder("Research Feed");
export const AgentMonitorScreen = placeholder("Agent Monitor");
export const TradeRecommendationsScreen = placeholder("Trade Recommendations");
export const LocalDataManagerScreen = placeholder("Local Data Manager");
export const SettingsScreen = placeholder("Settings");
