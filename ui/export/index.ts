export { csvQuote, csvText, exportCsv, type CsvColumn, type CsvFile } from "./csv";
export { ExportButton } from "./ExportButton";
export { createDownloadQueue, type DownloadQueue } from "./download-queue";
export { DownloadQueueProvider } from "./DownloadQueueProvider";
