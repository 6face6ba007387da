import { PDFBool, PDFDict, PDFName, type PDFField, type PDFFont, type PDFForm } from "pdf-lib";
import { asPdfOperation } from "../shared/errors";
import { loadPdf, savePdf } from "../shared/loadPdf";
import { fileToBytes, type PdfSource } from "../shared/pdfSource";
import { writeEntry, type FieldChange } from "./fieldWrites";
import type { FormFieldEntry } from "./formEntries";

export const FILL_FORM_FALLBACK = "Could not fill the form.";

/**
 * Writes the entries into the document's fields, looked up by name, and saves. Only
 * fields whose value differs from the entry are written and redrawn: every other field
 * keeps its value, its appearance streams and its dictionary exactly as they were. A
 * value a field cannot take (an option it does not offer, text over its maximum length)
 * leaves that field as it was and the others are still written.
 *
 * Changed fields are drawn in Helvetica. Text Helvetica cannot encode (Greek, Cyrillic,
 * CJK) is still stored as the field's value; that field's stale appearance is removed and
 * the form asks viewers to draw its fields themselves (/NeedAppearances), which every
 * common viewer does with a font that has the characters.
 */
export function applyFormEntries(source: PdfSource, entries: readonly FormFieldEntry[]): Promise<Uint8Array> {
  return asPdfOperation("applyFormEntries", async () => {
    const doc = await loadPdf(await fileToBytes(source), "ignore-encryption");
    const form = doc.getForm();
    const changes: FieldChange[] = [];
    for (const entry of entries) {
      try {
        const change = writeEntry(form, entry);
        if (change) changes.push(change);
      } catch {
        // The field keeps its value; the rest of the form is still written.
      }
    }
    const font = lazyDefaultFont(form);
    let leftToViewers = false;
    for (const change of changes) {
      try {
        change.redraw(font);
      } catch {
        dropAppearances(change.field);
        leftToViewers = true;
      }
    }
    if (leftToViewers) form.acroForm.dict.set(PDFName.of("NeedAppearances"), PDFBool.True);
    return savePdf(doc, "keep");
  });
}

/** Helvetica is added to the document only when a changed field is drawn with it. */
function lazyDefaultFont(form: PDFForm): () => PDFFont {
  let font: PDFFont | undefined;
  return () => (font ??= form.getDefaultFont());
}

/** A widget whose appearance shows the old value would contradict the stored one. */
function dropAppearances(field: PDFField): void {
  for (const widget of field.acroField.getWidgets()) {
    if (widget.dict instanceof PDFDict) widget.dict.delete(PDFName.of("AP"));
  }
}
