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

/** One form field as the fill form pane shows it, in the order the form lists its fields. */
export type FormFieldEntry =
  | { name: string; kind: "text"; value: string }
  | { name: string; kind: "checkbox"; checked: boolean }
  | { name: string; kind: "choice"; options: string[]; value: string };

export const READ_FORM_FALLBACK = "Could not read the form.";

/** The fields of the document's form; a document without a form gives no entries. */
export function readFormEntries(source: PdfSource): Promise<FormFieldEntry[]> {
  return asPdfOperation("readFormEntries", async () => {
    const doc = await loadPdf(await fileToBytes(source), "ignore-encryption");
    return formEntriesOf(doc.getForm());
  });
}

export function formEntriesOf(form: PDFForm): FormFieldEntry[] {
  return form.getFields().map(entryOf);
}

/**
 * Push buttons, signatures and any other kind come out as empty text entries: they are
 * shown, but applying never writes them because they are not text fields.
 */
function entryOf(field: PDFField): FormFieldEntry {
  const name = field.getName();
  if (field instanceof PDFTextField) return { name, kind: "text", value: field.getText() ?? "" };
  if (field instanceof PDFCheckBox) return { name, kind: "checkbox", checked: field.isChecked() };
  if (field instanceof PDFDropdown || field instanceof PDFOptionList) {
    return { name, kind: "choice", options: field.getOptions(), value: field.getSelected()[0] ?? "" };
  }
  if (field instanceof PDFRadioGroup) {
    return { name, kind: "choice", options: field.getOptions(), value: field.getSelected() ?? "" };
  }
  return { name, kind: "text", value: "" };
}
