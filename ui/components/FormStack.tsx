import { FormFields, type Field } from "./FormFields";

export function FormStack({ fields }: { fields: readonly Field[] }) {
  return (
    <div className="form-stack">
      <FormFields fields={fields} />
    </div>
  );
}
