// CSV as RFC 4180 has it, with a bare line feed between lines: an unquoted
// header line, then one line per record with every field quoted.

export interface CsvColumn<T> {
  // The header's name for the column, in snake_case.
  name: string;
  field: keyof T;
}

// What a dataset's CSV file holds: its name and its columns in order.
export interface CsvFile<T> {
  fileName: string;
  columns: readonly CsvColumn<T>[];
}

export function csvQuote(field: string): string {
  return `"${field.replaceAll('"', '""')}"`;
}

export function csvText<T>(columns: readonly CsvColumn<T>[], records: readonly T[]): string {
  const header = columns.map(({ name }) => name).join(",");
  const lines = records.map((record) =>
    columns.map(({ field }) => csvQuote(String(record[field]))).join(","),
  );
  return [header, ...lines].join("\n");
}

// Hands the text to the web view as a download. The anchor is never attached
// and the object URL is revoked as soon as click() returns: the web view
// takes the blob during the click.
export function exportCsv<T>(file: CsvFile<T>, records: readonly T[]): void {
  const blob = new Blob([csvText(file.columns, records)], { type: "text/csv" });
  const url = URL.createObjectURL(blob);
  const anchor = document.createElement("a");
  anchor.href = url;
  anchor.download = file.fileName;
  anchor.click();
  URL.revokeObjectURL(url);
}
