import { Download } from "lucide-react";
import { IconButton } from "../components";
import { exportCsv, type CsvFile } from "./csv";

interface ExportButtonProps<T> {
  text: string;
  ariaLabel: string;
  file: CsvFile<T>;
  records: readonly T[];
}

// Downloads the records as the described CSV file on every click.
export function ExportButton<T>({ text, ariaLabel, file, records }: ExportButtonProps<T>) {
  return (
    <IconButton
      icon={Download}
      text={text}
      ariaLabel={ariaLabel}
      onClick={() => exportCsv(file, records)}
    />
  );
}
