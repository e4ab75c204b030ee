import { Database, Download, FileDown, Import, Lock, Save, Upload, type LucideIcon } from "lucide-react";
import { DataAction, DataTable, EngineGrid, NoticeBand, Screen, ScreenTitle, type Column } from "../components";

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

const RESEARCH_COLUMNS: readonly Column<ResearchItem>[] = [
  { title: "Source", field: "source" },
  { title: "Title", field: "title" },
  { title: "Ticker", field: "ticker" },
  { title: "Category", field: "category" },
  { title: "Sentiment", field: "sentiment" },
  { title: "Flags", field: "flags" },
];

interface FileAction {
  label: string;
  icon: LucideIcon;
}

const RESEARCH_ACTIONS: readonly FileAction[] = [
  { label: "Import news CSV", icon: Import },
  { label: "Import 10-K / 10-Q notes", icon: Upload },
  { label: "Import earnings transcript", icon: Upload },
  { label: "Build ticker brief", icon: FileDown },
];

const DATA_ACTIONS: readonly FileAction[] = [
  { label: "Import price data CSV", icon: Import },
  { label: "Import options chain CSV", icon: Upload },
  { label: "Import portfolio CSV", icon: Import },
  { label: "Export results", icon: Download },
  { label: "Backup local database", icon: Save },
];

function FileActions({ actions }: { actions: readonly FileAction[] }) {
  return (
    <EngineGrid>
      {actions.map(({ label, icon }) => (
        <DataAction key={label} icon={icon} label={label} />
      ))}
    </EngineGrid>
  );
}

export function ResearchFeedScreen() {
  return (
    <Screen>
      <ScreenTitle eyebrow="Local research inputs" title="Research Feed" />
      <NoticeBand
        icon={Lock}
        text="News, analyst notes, reports, and SEC filing metadata are imported from local files by default. Online SEC/news connectors stay disabled until you explicitly enable research downloads."
      />
      <FileActions actions={RESEARCH_ACTIONS} />
      <DataTable columns={RESEARCH_COLUMNS} rows={RESEARCH_ITEMS} rowKey={(r) => `${r.source}-${r.title}`} />
    </Screen>
  );
}

export function LocalDataManagerScreen() {
  return (
    <Screen>
      <ScreenTitle eyebrow="Local files" title="Local Data Manager" />
      <FileActions actions={DATA_ACTIONS} />
      <NoticeBand
        icon={Database}
        text="All imported data stays in local SQLite, local CSV files, and local configuration files. Securities imports should include country and exchange so Canadian stocks can be blocked before recommendation."
      />
    </Screen>
  );
}
