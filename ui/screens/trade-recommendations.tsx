import { DataTable, Screen, ScreenTitle } from "../components";
import { ExportButton } from "../export";
import {
  RECOMMENDATION_COLUMNS,
  RECOMMENDATIONS,
  RECOMMENDATIONS_CSV,
} from "./trade-recommendations.data";

export function TradeRecommendationsScreen() {
  return (
    <Screen>
      <ScreenTitle
        eyebrow="Manual execution only"
        title="Trade Recommendations"
        action={
          <ExportButton
            text="Export CSV"
            ariaLabel="Export CSV"
            file={RECOMMENDATIONS_CSV}
            records={RECOMMENDATIONS}
          />
        }
      />
      <DataTable
        columns={RECOMMENDATION_COLUMNS}
        rows={RECOMMENDATIONS}
        rowKey={(r) => `${r.action}-${r.ticker}`}
      />
    </Screen>
  );
}
