export { AgentMonitorScreen } from "./agents";
export { DashboardScreen } from "./dashboard";
export { CoveredCallScreenerScreen, OptionsChainSimulatorScreen, WheelSimulatorScreen } from "./options";
export { DepositPlannerScreen, RiskQuestionnaireScreen, StrategySelectionScreen } from "./planning";
export { TradeRecommendationsScreen } from "./recommendations";
export { LocalDataManagerScreen, ResearchFeedScreen } from "./research";
export { SettingsScreen } from "./settings";
export { BacktestingScreen, RobustnessReportScreen } from "./simulation";
