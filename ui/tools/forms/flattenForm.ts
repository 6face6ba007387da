import { StandardFonts, type PDFDocument, type PDFField } from "pdf-lib";
import { asPdfOperation, UserFacingError } from "../shared/errors";
import { loadPdf, savePdf } from "../shared/loadPdf";
import { fileToBytes, type PdfSource } from "../shared/pdfSource";
import { flattenFields } from "./flattenWidgets";

export const NO_FIELDS_TO_FLATTEN = "This PDF has no form fields to flatten.";

/** The batch process names the file that has nothing to flatten. */
export function noFieldsToFlattenIn(name: string): string {
  return `${name} has no form fields to flatten.`;
}

/**
 * Draws every field's current appearance into its page and removes the form. `fields` is
 * the number of fields found; it is 0 when the document has none or its form could not
 * be read or flattened, and the bytes are then the input's, unchanged.
 */
export function flattenForm(source: PdfSource): Promise<{ bytes: Uint8Array; fields: number }> {
  return asPdfOperation("flattenForm", async () => {
    const input = await fileToBytes(source);
    const doc = await loadPdf(input, "ignore-encryption");
    let fields: number;
    try {
      const all = doc.getForm().getFields();
      fields = all.length;
      if (fields > 0) {
        await regenerateAppearances(doc, all);
        flattenFields(doc, all);
      }
    } catch {
      // A form that cannot be read or flattened counts as no form at all.
      fields = 0;
    }
    if (fields === 0) return { bytes: input, fields };
    return { bytes: await savePdf(doc), fields };
  });
}

/**
 * Redraws each field's appearance from its current value, so values filled in by other
 * applications (which may have left stale appearances, or none) are what gets flattened.
 * A field whose appearance cannot be redrawn (a signature, a value outside Helvetica's
 * encoding) keeps the appearance stored in the file.
 */
async function regenerateAppearances(doc: PDFDocument, fields: readonly PDFField[]): Promise<void> {
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (const field of fields) {
    try {
      field.defaultUpdateAppearances(font);
    } catch {
      // keep the stored appearance
    }
  }
}

/** The one-click Flatten form tool: the flattened bytes, or the no-fields message for the user. */
export async function flattenOpenDocument(source: PdfSource): Promise<Uint8Array> {
  const { bytes, fields } = await flattenForm(source);
  if (fields === 0) throw new UserFacingError(NO_FIELDS_TO_FLATTEN);
  return bytes;
}
