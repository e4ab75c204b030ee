export function ScenarioGrid({ names }: { names: readonly string[] }) {
  return (
    <div className="scenario-grid">
      {names.map((name) => (
        <span key={name}>{name}</span>
      ))}
    </div>
  );
}
