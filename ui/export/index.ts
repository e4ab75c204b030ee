export { RecommendationsExportButton, TicketsExportButton } from "./buttons";
export { csvQuote, csvText, exportCsv } from "./csv";
export { RECOMMENDATIONS_EXPORT, TICKETS_EXPORT, type CsvExport } from "./exports";
