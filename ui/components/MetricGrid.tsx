export type Tone = "good" | "warn" | "bad" | "neutral";

export interface Metric {
  label: string;
  value: string;
  tone?: Tone;
}

const TONE_CLASSES: Readonly<Record<Tone, string>> = {
  good: "metric-good",
  warn: "metric-warn",
  bad: "metric-bad",
  neutral: "metric-neutral",
};

// A tile without a tone reads as neutral; a tone outside the four leaves the
// figure unclassed so it falls back to the page text colour.
export function toneClass(tone?: string): string | undefined {
  if (tone === undefined) return TONE_CLASSES.neutral;
  return Object.hasOwn(TONE_CLASSES, tone) ? TONE_CLASSES[tone as Tone] : undefined;
}

export function MetricGrid({ metrics }: { metrics: readonly Metric[] }) {
  return (
    <div className="metric-grid">
      {metrics.map(({ label, value, tone }) => (
        <div className="metric" key={label}>
          <span>{label}</span>
          <strong className={toneClass(tone)}>{value}</strong>
        </div>
      ))}
    </div>
  );
}
