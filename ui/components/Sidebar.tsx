import type { LucideIcon } from "lucide-react";

export interface NavEntry<Id extends string> {
  id: Id;
  label: string;
  icon: LucideIcon;
}

interface SidebarProps<Id extends string> {
  entries: readonly NavEntry<Id>[];
  active: Id;
  onSelect: (id: Id) => void;
}

export function Sidebar<Id extends string>({ entries, active, onSelect }: SidebarProps<Id>) {
  return (
    <aside className="sidebar">
      <div className="brand">
        <div className="brand-mark">OV</div>
        <div>
          <strong>Orvalis</strong>
          <span>Local v1</span>
        </div>
      </div>
      <nav aria-label="Primary">
        {entries.map(({ id, label, icon: Icon }) => (
          <button
            key={id}
            type="button"
            className={id === active ? "nav-item active" : "nav-item"}
            aria-current={id === active ? "page" : undefined}
            onClick={() => onSelect(id)}
          >
            <Icon size={17} />
            <span>{label}</span>
          </button>
        ))}
      </nav>
    </aside>
  );
}
