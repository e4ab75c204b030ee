import type { LucideIcon } from "lucide-react";

export function NoticeBand({ icon: Icon, text }: { icon: LucideIcon; text: string }) {
  return (
    <section className="notice-band">
      <Icon size={18} />
      <p>{text}</p>
    </section>
  );
}
