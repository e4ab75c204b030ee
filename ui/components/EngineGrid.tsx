import type { ReactNode } from "react";

export function EngineGrid({ children }: { children: ReactNode }) {
  return <section className="engine-grid">{children}</section>;
}
