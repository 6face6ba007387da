import {
  PDFCheckBox,
  PDFDropdown,
  PDFOptionList,
  PDFRadioGroup,
  PDFTextField,
  type PDFField,
  type PDFForm,
} from "pdf-lib";
import { asPdfOperation } from "../shared/errors";
import { loadPdf } from "../shared/loadPdf";
import { fileToBytes, type PdfSource } from "../shared/pdfSource";
import { choiceOptionsOf, selectedChoiceValue, type ChoiceOption } from "./choiceOptions";

export type { ChoiceOption } from "./choiceOptions";

/**
 * One form field as the fill form pane shows it, in the order the form lists its fields.
 * A choice's `value` is the chosen option's export value. An "unreadable" field (an
 * empty rich-text field, a damaged dictionary) is shown by name and never written.
 */
export type FormFieldEntry =
  | { name: string; kind: "text"; value: string }
  | { name: string; kind: "checkbox"; checked: boolean }
  | { name: string; kind: "choice"; options: ChoiceOption[]; value: string }
  | { name: string; kind: "unreadable" };

export const READ_FORM_FALLBACK = "Could not read the form.";

/** The fields of the document's form; a document without a form gives no entries. */
export function readFormEntries(source: PdfSource): Promise<FormFieldEntry[]> {
  return asPdfOperation("readFormEntries", async () => {
    const doc = await loadPdf(await fileToBytes(source), "ignore-encryption");
    return formEntriesOf(doc.getForm());
  });
}

/** Each field is read on its own, so one the library cannot read leaves the others usable. */
export function formEntriesOf(form: PDFForm): FormFieldEntry[] {
  return form.getFields().map((field) => {
    try {
      return entryOf(field);
    } catch {
      return { name: nameOf(field), kind: "unreadable" };
    }
  });
}

function nameOf(field: PDFField): string {
  try {
    return field.getName();
  } catch {
    return "";
  }
}

/**
 * Push buttons, signatures and any other kind come out as empty text entries: they are
 * shown, but applying never writes them because they are not text fields.
 */
function entryOf(field: PDFField): FormFieldEntry {
  const name = field.getName();
  if (field instanceof PDFTextField) return { name, kind: "text", value: field.getText() ?? "" };
  if (field instanceof PDFCheckBox) return { name, kind: "checkbox", checked: field.isChecked() };
  if (field instanceof PDFDropdown || field instanceof PDFOptionList || field instanceof PDFRadioGroup) {
    const options = choiceOptionsOf(field);
    return { name, kind: "choice", options, value: selectedChoiceValue(field, options) };
  }
  return { name, kind: "text", value: "" };
}
