import type { LucideIcon } from "lucide-react";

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
