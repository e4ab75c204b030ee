export interface Toggle {
  label: string;
  checked: boolean;
  disabled: boolean;
}

export function ToggleRow({ label, checked, disabled }: Toggle) {
  return (
    <label className="toggle-row">
      <span>{label}</span>
      <input type="checkbox" defaultChecked={checked} disabled={disabled} />
    </label>
  );
}
