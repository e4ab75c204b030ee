import type { LucideIcon } from "lucide-react";

export function StatusPill({ icon: Icon, text }: { icon: LucideIcon; text: string }) {
  return (
    <div className="status-pill good">
      <Icon size={16} />
      {text}
    </div>
  );
}
