export { csvQuote, csvText, exportCsv, type CsvColumn, type CsvFile } from "./csv";
export { ExportButton } from "./ExportButton";
