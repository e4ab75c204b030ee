import { TriangleAlert } from "lucide-react";
import { DataTable, NoticeBand, Screen, ScreenTitle } from "../components";
import { CANDIDATE_COLUMNS, COVERED_CALL_CANDIDATES } from "./covered-call-screener.data";

export function CoveredCallScreenerScreen() {
  return (
    <Screen>
      <ScreenTitle eyebrow="Income candidates" title="Covered Call Screener" />
      <NoticeBand
        icon={TriangleAlert}
        text="Covered calls require 100 owned shares per option contract. A $5 account can simulate growth toward eligibility or use covered-call ETF assumptions, but it cannot sell covered calls directly in v1."
      />
      <DataTable
        columns={CANDIDATE_COLUMNS}
        rows={COVERED_CALL_CANDIDATES}
        rowKey={(c) => c.ticker}
      />
    </Screen>
  );
}
