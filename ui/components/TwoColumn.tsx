import type { ReactNode } from "react";

export function TwoColumn({ left, right }: { left: ReactNode; right: ReactNode }) {
  return (
    <section className="two-column">
      {left}
      {right}
    </section>
  );
}
