import type { LucideIcon } from "lucide-react";

interface IconButtonProps {
  icon: LucideIcon;
  text: string;
  ariaLabel: string;
  onClick: () => void;
}

export function IconButton({ icon: Icon, text, ariaLabel, onClick }: IconButtonProps) {
  return (
    <button className="icon-button primary" type="button" aria-label={ariaLabel} onClick={onClick}>
      <Icon size={17} />
      <span>{text}</span>
    </button>
  );
}
