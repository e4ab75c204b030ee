import { Download } from "lucide-react";
import { IconButton } from "../components";
import { ORDER_TICKETS } from "../screens/agents";
import { RECOMMENDATIONS } from "../screens/recommendations";
import { exportCsv } from "./csv";
import { RECOMMENDATIONS_EXPORT, TICKETS_EXPORT, type CsvExport } from "./exports";

function runExport<T>({ fileName, header, fields }: CsvExport<T>, records: readonly T[]) {
  exportCsv(fileName, header, fields, records);
}

export function RecommendationsExportButton() {
  return (
    <IconButton
      icon={Download}
      text="Export CSV"
      ariaLabel="Export CSV"
      onClick={() => runExport(RECOMMENDATIONS_EXPORT, RECOMMENDATIONS)}
    />
  );
}

export function TicketsExportButton() {
  return (
    <IconButton
      icon={Download}
      text="Export Tickets"
      ariaLabel="Export Robinhood ticket CSV"
      onClick={() => runExport(TICKETS_EXPORT, ORDER_TICKETS)}
    />
  );
}
