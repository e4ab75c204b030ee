import type { ReactNode } from "react";
import type { LucideIcon } from "lucide-react";

export function EngineGrid({ children }: { children: ReactNode }) {
  return <section className="engine-grid">{children}</section>;
}

export interface EngineCardProps {
  icon: LucideIcon;
  title: string;
  text: string;
}

export function EngineCard({ icon: Icon, title, text }: EngineCardProps) {
  return (
    <div className="engine">
      <Icon size={18} />
      <h2>{title}</h2>
      <p>{text}</p>
    </div>
  );
}

export interface AgentCardProps {
  icon: LucideIcon;
  status: string;
  name: string;
  mode: string;
  output: string;
}

export function AgentCard({ icon: Icon, status, name, mode, output }: AgentCardProps) {
  return (
    <div className="engine agent-card">
      <div className="agent-card-top">
        <Icon size={18} />
        <span>{status}</span>
      </div>
      <h2>{name}</h2>
      <p>{mode}</p>
      <small>{output}</small>
    </div>
  );
}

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
