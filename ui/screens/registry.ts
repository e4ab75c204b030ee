import {
  Bot,
  ChartCandlestick,
  ChartColumn,
  ChartLine,
  Database,
  FileDown,
  Gauge,
  House,
  Repeat2,
  Settings,
  ShieldCheck,
  SlidersHorizontal,
  WalletCards,
  type LucideIcon,
} from "lucide-react";
import type { ComponentType } from "react";
import { AgentMonitorScreen } from "./agent-monitor";
import { BacktestingScreen } from "./backtesting";
import { CoveredCallScreenerScreen } from "./covered-call-screener";
import { DashboardScreen } from "./dashboard";
import { DepositPlannerScreen } from "./deposit-planner";
import { LocalDataManagerScreen } from "./local-data-manager";
import { OptionsChainSimulatorScreen } from "./options-chain-simulator";
import { ResearchFeedScreen } from "./research-feed";
import { RiskQuestionnaireScreen } from "./risk-questionnaire";
import { RobustnessReportScreen } from "./robustness-report";
import { SettingsScreen } from "./settings";
import { StrategySelectionScreen } from "./strategy-selection";
import { TradeRecommendationsScreen } from "./trade-recommendations";
import { WheelSimulatorScreen } from "./wheel-simulator";

export interface ScreenEntry {
  id: string;
  label: string;
  icon: LucideIcon;
  component: ComponentType;
}

// Every screen of the page, in navigation order: the navigation list, the
// screen ids and the screen switch all come from here.
export const SCREENS = [
  { id: "dashboard", label: "Dashboard", icon: House, component: DashboardScreen },
  { id: "deposits", label: "Deposit Planner", icon: WalletCards, component: DepositPlannerScreen },
  {
    id: "strategy",
    label: "Strategy Selection",
    icon: SlidersHorizontal,
    component: StrategySelectionScreen,
  },
  {
    id: "risk",
    label: "Risk Questionnaire",
    icon: ShieldCheck,
    component: RiskQuestionnaireScreen,
  },
  {
    id: "covered-calls",
    label: "Covered Call Screener",
    icon: ChartCandlestick,
    component: CoveredCallScreenerScreen,
  },
  {
    id: "options-chain",
    label: "Options Chain Simulator",
    icon: ChartColumn,
    component: OptionsChainSimulatorScreen,
  },
  { id: "wheel", label: "Wheel Simulator", icon: Repeat2, component: WheelSimulatorScreen },
  { id: "backtesting", label: "Backtesting", icon: ChartLine, component: BacktestingScreen },
  { id: "robustness", label: "Robustness Report", icon: Gauge, component: RobustnessReportScreen },
  { id: "research", label: "Research Feed", icon: FileDown, component: ResearchFeedScreen },
  { id: "agents", label: "Agent Monitor", icon: Bot, component: AgentMonitorScreen },
  {
    id: "recommendations",
    label: "Trade Recommendations",
    icon: FileDown,
    component: TradeRecommendationsScreen,
  },
  { id: "data", label: "Local Data Manager", icon: Database, component: LocalDataManagerScreen },
  { id: "settings", label: "Settings", icon: Settings, component: SettingsScreen },
] as const satisfies readonly ScreenEntry[];

export type ScreenId = (typeof SCREENS)[number]["id"];
