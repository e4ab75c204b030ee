import type { LucideIcon } from "lucide-react";

export interface DataActionProps {
  icon: LucideIcon;
  label: string;
}

// Placeholder for a file action: it carries no handler on purpose.
export function DataAction({ icon: Icon, label }: DataActionProps) {
  return (
    <button className="data-action" type="button">
      <Icon size={18} />
      <span>{label}</span>
    </button>
  );
}
