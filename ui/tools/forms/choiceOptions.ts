import { PDFDropdown, PDFOptionList, PDFRadioGroup } from "pdf-lib";

/**
 * One option of a choice field: `value` is what the form stores when it is chosen (the
 * export value), `label` what the field shows for it. A dropdown listed as
 * [(a)(A)] stores "a" and shows "A"; most options are one text used for both.
 */
export interface ChoiceOption {
  value: string;
  label: string;
}

export type ChoiceField = PDFDropdown | PDFOptionList | PDFRadioGroup;

export function choiceOptionsOf(field: ChoiceField): ChoiceOption[] {
  // A radio group's options are its buttons' export values; nothing else is shown for them.
  if (field instanceof PDFRadioGroup) return field.getOptions().map((value) => ({ value, label: value }));
  return field.acroField.getOptions().map((option) => {
    const value = option.value.decodeText();
    return { value, label: option.display?.decodeText() ?? value };
  });
}

/**
 * The export value of the first selected option, or "" when nothing is selected. Some
 * writers store the shown text instead of the export value; such a selection still
 * names its option.
 */
export function selectedChoiceValue(field: ChoiceField, options: readonly ChoiceOption[]): string {
  const stored = field instanceof PDFRadioGroup ? field.getSelected() : field.acroField.getValues()[0]?.decodeText();
  if (stored === undefined || stored === "") return "";
  if (options.some((option) => option.value === stored)) return stored;
  return options.find((option) => option.label === stored)?.value ?? stored;
}
