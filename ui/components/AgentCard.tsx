import type { LucideIcon } from "lucide-react";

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
