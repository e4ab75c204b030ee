// CSV as RFC 4180 has it, with a bare line feed between lines: an unquoted
// header line, then one line per record with every field quoted.

export function csvQuote(field: string): string {
  return `"${field.replaceAll('"', '""')}"`;
}

export function csvText<T>(header: string, fields: readonly (keyof T)[], records: readonly T[]): string {
  const lines = records.map((record) => fields.map((field) => csvQuote(String(record[field]))).join(","));
  return [header, ...lines].join("\n");
}

// Hands the text to the web view as a download. The anchor is never attached
// and the object URL is revoked as soon as click() returns: the web view
// takes the blob during the click.
export function exportCsv<T>(
  fileName: string,
  header: string,
  fields: readonly (keyof T)[],
  records: readonly T[],
): void {
  const blob = new Blob([csvText(header, fields, records)], { type: "text/csv" });
  const url = URL.createObjectURL(blob);
  const anchor = document.createElement("a");
  anchor.href = url;
  anchor.download = fileName;
  anchor.click();
  URL.revokeObjectURL(url);
}
