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

export type ScreenId =
  | "dashboard"
  | "deposits"
  | "strategy"
  | "risk"
  | "covered-calls"
  | "options-chain"
  | "wheel"
  | "backtesting"
  | "robustness"
  | "research"
  | "agents"
  | "recommendations"
  | "data"
  | "settings";

export interface NavItem {
  id: ScreenId;
  label: string;
  icon: LucideIcon;
}

export const NAV_ITEMS: readonly NavItem[] = [
  { id: "dashboard", label: "Dashboard", icon: House },
  { id: "deposits", label: "Deposit Planner", icon: WalletCards },
  { id: "strategy", label: "Strategy Selection", icon: SlidersHorizontal },
  { id: "risk", label: "Risk Questionnaire", icon: ShieldCheck },
  { id: "covered-calls", label: "Covered Call Screener", icon: ChartCandlestick },
  { id: "options-chain", label: "Options Chain Simulator", icon: ChartColumn },
  { id: "wheel", label: "Wheel Simulator", icon: Repeat2 },
  { id: "backtesting", label: "Backtesting", icon: ChartLine },
  { id: "robustness", label: "Robustness Report", icon: Gauge },
  { id: "research", label: "Research Feed", icon: FileDown },
  { id: "agents", label: "Agent Monitor", icon: Bot },
  { id: "recommendations", label: "Trade Recommendations", icon: FileDown },
  { id: "data", label: "Local Data Manager", icon: Database },
  { id: "settings", label: "Settings", icon: Settings },
];
