export interface AllocationRow {
  label: string;
  // Whole percent; shown and drawn as given, never scaled against the others.
  value: number;
  color: string;
}

export function AllocationStack({
  ariaLabel,
  rows,
}: {
  ariaLabel: string;
  rows: readonly AllocationRow[];
}) {
  return (
    <div className="allocation-stack" aria-label={ariaLabel}>
      {rows.map(({ label, value, color }) => (
        <div className="allocation-row" key={label}>
          <span>{label}</span>
          <div className="bar">
            <i className={color} style={{ width: `${value}%` }} />
          </div>
          <strong>{`${value}%`}</strong>
        </div>
      ))}
    </div>
  );
}
