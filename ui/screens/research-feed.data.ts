import { FileDown, Import, Upload } from "lucide-react";
import type { Column, DataActionProps } from "../components";

export interface ResearchItem {
  source: string;
  title: string;
  ticker: string;
  category: string;
  sentiment: string;
  flags: string;
}

export const RESEARCH_ITEMS: readonly ResearchItem[] = [
  {
    source: "Local 10-K Review",
    title: "Annual fund report imported locally",
    ticker: "VTI",
    category: "Filing",
    sentiment: "Neutral",
    flags: "None",
  },
  {
    source: "Local News CSV",
    title: "Technology sector volatility rises",
    ticker: "QQQM",
    category: "News",
    sentiment: "Cautious",
    flags: "Volatility",
  },
  {
    source: "Local Earnings Notes",
    title: "Speculative example reports liquidity risk",
    ticker: "XYZM",
    category: "Earnings",
    sentiment: "Negative",
    flags: "Liquidity, dilution",
  },
];

export const RESEARCH_COLUMNS: readonly Column<ResearchItem>[] = [
  { title: "Source", field: "source" },
  { title: "Title", field: "title" },
  { title: "Ticker", field: "ticker" },
  { title: "Category", field: "category" },
  { title: "Sentiment", field: "sentiment" },
  { title: "Flags", field: "flags" },
];

export const RESEARCH_ACTIONS: readonly DataActionProps[] = [
  { label: "Import news CSV", icon: Import },
  { label: "Import 10-K / 10-Q notes", icon: Upload },
  { label: "Import earnings transcript", icon: Upload },
  { label: "Build ticker brief", icon: FileDown },
];
