import type { FormFieldEntry } from "./formEntries";

/** The control's label: the field's name, or "Field {n}" by its one-based position when it has none. */
export function fieldLabel(entry: FormFieldEntry, index: number): string {
  return entry.name === "" ? `Field ${index + 1}` : entry.name;
}

/** A text or choice entry takes the value (a choice's export value); other entries ignore it. */
export function withValue(entries: readonly FormFieldEntry[], index: number, value: string): FormFieldEntry[] {
  return entries.map((entry, i) => (i === index && (entry.kind === "text" || entry.kind === "choice") ? { ...entry, value } : entry));
}

/** A check box entry takes the state; other entries ignore it. */
export function withChecked(entries: readonly FormFieldEntry[], index: number, checked: boolean): FormFieldEntry[] {
  return entries.map((entry, i) => (i === index && entry.kind === "checkbox" ? { ...entry, checked } : entry));
}

export const NO_FIELDS_NOTICE =
  "This PDF has no fillable form fields. To add a signature or text on top of the page, use Fill & sign.";

/** Shown beside a field the pane could not read; the field is left as it is. */
export const UNREADABLE_FIELD_NOTE = "Cannot be read here; left as it is.";
