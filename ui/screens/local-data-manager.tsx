import { Database } from "lucide-react";
import { DataActionGrid, NoticeBand, Screen, ScreenTitle } from "../components";
import { DATA_ACTIONS } from "./local-data-manager.data";

export function LocalDataManagerScreen() {
  return (
    <Screen>
      <ScreenTitle eyebrow="Local files" title="Local Data Manager" />
      <DataActionGrid actions={DATA_ACTIONS} />
      <NoticeBand
        icon={Database}
        text="All imported data stays in local SQLite, local CSV files, and local configuration files. Securities imports should include country and exchange so Canadian stocks can be blocked before recommendation."
      />
    </Screen>
  );
}
