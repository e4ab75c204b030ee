import { Download } from "lucide-react";
import { IconButton } from "../components";
import { exportCsv, type CsvFile } from "./csv";
import { useDownloadQueue } from "./DownloadQueueProvider";

interface ExportButtonProps<T> {
  text: string;
  ariaLabel: string;
  file: CsvFile<T>;
  records: readonly T[];
}

// Downloads the records as the described CSV file on every click; clicks
// faster than the web view takes downloads wait their turn.
export function ExportButton<T>({ text, ariaLabel, file, records }: ExportButtonProps<T>) {
  const downloads = useDownloadQueue();
  return (
    <IconButton
      icon={Download}
      text={text}
      ariaLabel={ariaLabel}
      onClick={() => downloads.add(() => exportCsv(file, records))}
    />
  );
}
