import {
  PDFCheckBox,
  PDFDropdown,
  PDFHexString,
  PDFName,
  PDFNumber,
  PDFOptionList,
  PDFRadioGroup,
  PDFTextField,
  type PDFField,
  type PDFFont,
  type PDFForm,
} from "pdf-lib";
import { choiceOptionsOf, selectedChoiceValue, type ChoiceOption } from "./choiceOptions";
import type { FormFieldEntry } from "./formEntries";

/** A field whose value was just written, and how to draw its appearance for that value. */
export interface FieldChange {
  field: PDFField;
  redraw: (font: () => PDFFont) => void;
}

/**
 * Writes one entry into the field of the same name, when the entry holds a value the
 * field does not have yet. Gives null for a field left as it was: an unchanged value, a
 * field of another kind, a value the field cannot take. Throws when the library refuses
 * the value (text over the maximum length), before anything is written.
 */
export function writeEntry(form: PDFForm, entry: FormFieldEntry): FieldChange | null {
  const field = form.getFieldMaybe(entry.name);
  if (!field) return null;
  switch (entry.kind) {
    case "text":
      return field instanceof PDFTextField ? writeText(field, entry.value) : null;
    case "checkbox":
      return field instanceof PDFCheckBox ? writeCheck(field, entry.checked) : null;
    case "choice":
      if (field instanceof PDFDropdown || field instanceof PDFOptionList) return writeListChoice(field, entry.value);
      if (field instanceof PDFRadioGroup) return writeRadio(field, entry.value);
      return null;
    case "unreadable":
      return null;
  }
}

function writeText(field: PDFTextField, value: string): FieldChange | null {
  if ((field.getText() ?? "") === value) return null;
  field.setText(value === "" ? undefined : value);
  return { field, redraw: (font) => field.defaultUpdateAppearances(font()) };
}

/**
 * Turning a box on or off only switches its appearance state; the form's own on and off
 * pictures stay, and are drawn anew only when the widget has none for the new state.
 */
function writeCheck(field: PDFCheckBox, checked: boolean): FieldChange | null {
  if (field.isChecked() === checked) return null;
  if (checked) field.check();
  else field.uncheck();
  return { field, redraw: () => field.needsAppearancesUpdate() && field.defaultUpdateAppearances() };
}

function writeRadio(field: PDFRadioGroup, value: string): FieldChange | null {
  if (value === "" || field.getSelected() === value || !field.getOptions().includes(value)) return null;
  field.select(value);
  return { field, redraw: () => field.needsAppearancesUpdate() && field.defaultUpdateAppearances() };
}

/**
 * The form stores the option's export value; the library draws whatever is stored, so
 * the appearance is drawn while the shown text is stored, then the export value goes
 * back. "" (no choice made in the pane) and an option the field does not offer leave
 * the selection as it is, so a multiple selection survives unless another option is chosen.
 */
function writeListChoice(field: PDFDropdown | PDFOptionList, value: string): FieldChange | null {
  const options = choiceOptionsOf(field);
  const index = options.findIndex((option) => option.value === value);
  if (value === "" || index < 0 || selectedChoiceValue(field, options) === value) return null;
  storeChoice(field, options[index], index, "value");
  return {
    field,
    redraw: (font) => {
      storeChoice(field, options[index], index, "label");
      try {
        field.defaultUpdateAppearances(font());
      } finally {
        storeChoice(field, options[index], index, "value");
      }
    },
  };
}

/**
 * The export value is stored as the very string the option list holds, so viewers that
 * compare the stored bytes with the options find it; the shown text is only stored
 * while the appearance is drawn.
 */
function storeChoice(field: PDFDropdown | PDFOptionList, option: ChoiceOption, index: number, which: keyof ChoiceOption): void {
  const dict = field.acroField.dict;
  const stored = which === "value" ? field.acroField.getOptions()[index].value : PDFHexString.fromText(option.label);
  dict.set(PDFName.of("V"), stored);
  // An option list may also name its selection by position; a stale one would contradict /V.
  if (dict.has(PDFName.of("I"))) dict.set(PDFName.of("I"), field.doc.context.obj([PDFNumber.of(index)]));
}
