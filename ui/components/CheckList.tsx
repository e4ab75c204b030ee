import { CircleCheck, type LucideIcon } from "lucide-react";

export interface CheckItem {
  text: string;
  icon?: LucideIcon;
}

export function CheckList({ items }: { items: readonly CheckItem[] }) {
  return (
    <ul className="check-list">
      {items.map(({ text, icon: Icon = CircleCheck }) => (
        <li key={text}>
          <Icon size={17} />
          {text}
        </li>
      ))}
    </ul>
  );
}
