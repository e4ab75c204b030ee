import { FormFields, type Field } from "./FormFields";

export function FormBand({ fields }: { fields: readonly Field[] }) {
  return (
    <section className="form-band">
      <FormFields fields={fields} />
    </section>
  );
}
