import type { ReactNode } from "react";

interface PanelProps {
  title: string;
  caption: string;
  // A panel standing directly in the screen is a section; inside a
  // two-column row it is a div.
  as?: "div" | "section";
  children: ReactNode;
}

export function Panel({ title, caption, as: Element = "div", children }: PanelProps) {
  return (
    <Element className="panel">
      <div className="panel-heading">
        <h2>{title}</h2>
        <span>{caption}</span>
      </div>
      {children}
    </Element>
  );
}
