export interface SelectOption {
  value: string;
  text: string;
}

// Each control stands inside its label, and the engine names it by the
// label's whole text, its own value included ("Strike 285"): `aria-label`
// gives it its caption alone as its name.
interface SelectControlProps {
  caption: string;
  defaultValue: string;
  options: readonly SelectOption[];
}

export function SelectControl({ caption, defaultValue, options }: SelectControlProps) {
  return (
    <select aria-label={caption} defaultValue={defaultValue}>
      {options.map(({ value, text }) => (
        <option key={value} value={value}>
          {text}
        </option>
      ))}
    </select>
  );
}
