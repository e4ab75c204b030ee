import type { ReactNode } from "react";

interface ScreenTitleProps {
  eyebrow: string;
  title: string;
  // Shown at the right of the title row (status pill or export button).
  action?: ReactNode;
}

export function ScreenTitle({ eyebrow, title, action }: ScreenTitleProps) {
  return (
    <div className="screen-title">
      <div>
        <p className="eyebrow">{eyebrow}</p>
        <h1>{title}</h1>
      </div>
      {action}
    </div>
  );
}
