import { Download, Import, Save, Upload } from "lucide-react";
import type { DataActionProps } from "../components";

export const DATA_ACTIONS: readonly DataActionProps[] = [
  { label: "Import price data CSV", icon: Import },
  { label: "Import options chain CSV", icon: Upload },
  { label: "Import portfolio CSV", icon: Import },
  { label: "Export results", icon: Download },
  { label: "Backup local database", icon: Save },
];
