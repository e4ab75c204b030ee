export function RuleGrid({
  rules,
  compact = false,
}: {
  rules: readonly string[];
  compact?: boolean;
}) {
  return (
    <div className={compact ? "rule-grid compact" : "rule-grid"}>
      {rules.map((rule) => (
        <span key={rule}>{rule}</span>
      ))}
    </div>
  );
}
