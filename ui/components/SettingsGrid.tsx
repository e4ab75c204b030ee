import { ToggleRow, type Toggle } from "./ToggleRow";

export function SettingsGrid({ toggles }: { toggles: readonly Toggle[] }) {
  return (
    <section className="settings-grid">
      {toggles.map((toggle) => (
        <ToggleRow key={toggle.label} {...toggle} />
      ))}
    </section>
  );
}
