import { Field } from "../../workspace/tool-kit";
import type { FormFieldEntry } from "./formEntries";
import { UNREADABLE_FIELD_NOTE } from "./formPaneState";

export interface FormFieldControlProps {
  entry: FormFieldEntry;
  label: string;
  disabled: boolean;
  onValue: (value: string) => void;
  onChecked: (checked: boolean) => void;
}

/**
 * One form field as an ordinary input: a text box, a check box, or a select whose "—"
 * leaves the choice as it is. A select shows each option's text and carries its export
 * value. A field that could not be read is a disabled box under its name.
 */
export function FormFieldControl({ entry, label, disabled, onValue, onChecked }: FormFieldControlProps) {
  switch (entry.kind) {
    case "text":
      return (
        <Field label={label}>
          <input className="pt-input" type="text" value={entry.value} disabled={disabled} onChange={(event) => onValue(event.target.value)} />
        </Field>
      );
    case "checkbox":
      return (
        <Field label={label}>
          <input type="checkbox" className="pt-check" checked={entry.checked} disabled={disabled} onChange={(event) => onChecked(event.target.checked)} />
        </Field>
      );
    case "choice":
      return (
        <Field label={label}>
          <select className="pt-input" value={entry.value} disabled={disabled} onChange={(event) => onValue(event.target.value)}>
            <option value="">—</option>
            {entry.options.map((option, index) => (
              <option key={index} value={option.value}>
                {option.label}
              </option>
            ))}
          </select>
        </Field>
      );
    case "unreadable":
      return (
        <Field label={label}>
          <input className="pt-input" type="text" value="" placeholder={UNREADABLE_FIELD_NOTE} disabled readOnly />
        </Field>
      );
  }
}
