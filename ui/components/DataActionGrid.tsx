import { DataAction, type DataActionProps } from "./DataAction";
import { EngineGrid } from "./EngineGrid";

export function DataActionGrid({ actions }: { actions: readonly DataActionProps[] }) {
  return (
    <EngineGrid>
      {actions.map(({ label, icon }) => (
        <DataAction key={label} icon={icon} label={label} />
      ))}
    </EngineGrid>
  );
}
