import type { ChangeEvent } from "react";
import { SelectControl, type SelectOption } from "./SelectControl";

interface NumberAttributes {
  min?: number;
  step?: string;
}

// A number field either holds a calculator value (controlled: `value` plus
// `onChange`, fed with the field text converted to a number, where an emptied
// field counts as 0) or keeps whatever the user types (`defaultValue`).
export type NumberField = NumberAttributes & { kind: "number"; label: string } & (
    { value: number; onChange: (value: number) => void } | { defaultValue: number }
  );

export interface DateField {
  kind: "date";
  label: string;
  defaultValue: string;
}

export interface SelectField {
  kind: "select";
  label: string;
  defaultValue: string;
  options: readonly SelectOption[];
}

export type Field = NumberField | DateField | SelectField;

function NumberControl(field: NumberField) {
  const { label, min, step } = field;
  if ("onChange" in field) {
    const { value, onChange } = field;
    return (
      <input
        type="number"
        aria-label={label}
        min={min}
        step={step}
        value={value}
        onChange={(e: ChangeEvent<HTMLInputElement>) => onChange(Number(e.target.value))}
      />
    );
  }
  return (
    <input
      type="number"
      aria-label={label}
      min={min}
      step={step}
      defaultValue={field.defaultValue}
    />
  );
}

function Control({ field }: { field: Field }) {
  switch (field.kind) {
    case "number":
      return <NumberControl {...field} />;
    case "date":
      return <input type="date" aria-label={field.label} defaultValue={field.defaultValue} />;
    case "select":
      return (
        <SelectControl
          caption={field.label}
          defaultValue={field.defaultValue}
          options={field.options}
        />
      );
  }
}

// Each control stands inside its label and carries its caption as
// `aria-label`: the engine would otherwise name it by the label's whole text,
// its own value included ("Strike 285").
export function FormFields({ fields }: { fields: readonly Field[] }) {
  return fields.map((field) => (
    <label key={field.label}>
      {field.label}
      <Control field={field} />
    </label>
  ));
}
