import { PDFCheckBox, PDFDropdown, PDFOptionList, PDFRadioGroup, PDFTextField, type PDFForm } from "pdf-lib";
import { asPdfOperation } from "../shared/errors";
import { loadPdf, savePdf } from "../shared/loadPdf";
import { fileToBytes, type PdfSource } from "../shared/pdfSource";
import type { FormFieldEntry } from "./formEntries";

export const FILL_FORM_FALLBACK = "Could not fill the form.";

/**
 * Writes the entries into the document's fields, looked up by name, and saves. A value a
 * field cannot take (an option it does not offer, text over its maximum length) leaves
 * that field as it was and the others are still written. Saving regenerates the changed
 * fields' appearances in Helvetica, so text outside its encoding fails the whole apply.
 */
export function applyFormEntries(source: PdfSource, entries: readonly FormFieldEntry[]): Promise<Uint8Array> {
  return asPdfOperation("applyFormEntries", async () => {
    const doc = await loadPdf(await fileToBytes(source), "ignore-encryption");
    const form = doc.getForm();
    for (const entry of entries) {
      try {
        applyEntry(form, entry);
      } catch {
        // The field keeps its value; the rest of the form is still written.
      }
    }
    return savePdf(doc);
  });
}

function applyEntry(form: PDFForm, entry: FormFieldEntry): void {
  const field = form.getFieldMaybe(entry.name);
  if (!field) return;
  switch (entry.kind) {
    case "text":
      if (field instanceof PDFTextField) field.setText(entry.value === "" ? undefined : entry.value);
      return;
    case "checkbox":
      if (field instanceof PDFCheckBox) {
        if (entry.checked) field.check();
        else field.uncheck();
      }
      return;
    case "choice":
      if (entry.value === "") return;
      // pdf-lib would turn a dropdown editable to take a value it does not offer; such a
      // value is skipped instead, like on every other choice field.
      if (field instanceof PDFDropdown && field.getOptions().includes(entry.value)) field.select(entry.value);
      else if (field instanceof PDFOptionList || field instanceof PDFRadioGroup) field.select(entry.value);
      return;
  }
}
