import { Lock } from "lucide-react";
import { DataActionGrid, DataTable, NoticeBand, Screen, ScreenTitle } from "../components";
import { RESEARCH_ACTIONS, RESEARCH_COLUMNS, RESEARCH_ITEMS } from "./research-feed.data";

export function ResearchFeedScreen() {
  return (
    <Screen>
      <ScreenTitle eyebrow="Local research inputs" title="Research Feed" />
      <NoticeBand
        icon={Lock}
        text="News, analyst notes, reports, and SEC filing metadata are imported from local files by default. Online SEC/news connectors stay disabled until you explicitly enable research downloads."
      />
      <DataActionGrid actions={RESEARCH_ACTIONS} />
      <DataTable
        columns={RESEARCH_COLUMNS}
        rows={RESEARCH_ITEMS}
        rowKey={(r) => `${r.source}-${r.title}`}
      />
    </Screen>
  );
}
