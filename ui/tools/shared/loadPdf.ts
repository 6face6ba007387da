import { PDFDocument } from "pdf-lib";
import { storesContentInTheClear } from "./encryption";
import { PdfOperationError } from "./errors";

/**
 * "default" refuses every encrypted document. "ignore-encryption" looks past an /Encrypt
 * entry, but only for a document that stores its strings and streams in the clear (see
 * storesContentInTheClear): one whose content really is encrypted is refused as well,
 * because whatever pdf-lib built or saved from it would be unreadable.
 */
export type LoadMode = "default" | "ignore-encryption";

/**
 * "update" lets the library stamp its producer and today's dates into the information
 * dictionary, as every operation that builds a new document does; "keep" leaves that
 * dictionary exactly as the file has it, for the tools whose subject it is.
 */
export type InfoDictionary = "update" | "keep";

// pdf-lib yields to the event loop between batches of objects. Its defaults (100 objects
// per parse tick, 50 per save tick) spend most of a large merge waiting on timers; a
// few thousand per tick still lets the interface breathe between batches.
const OBJECTS_PER_TICK = 2000;

export async function loadPdf(bytes: Uint8Array, mode: LoadMode, info: InfoDictionary = "update"): Promise<PDFDocument> {
  const doc = await PDFDocument.load(bytes, {
    ignoreEncryption: mode === "ignore-encryption",
    updateMetadata: info === "update",
    parseSpeed: OBJECTS_PER_TICK,
  });
  // pdf-lib's parser is lenient: some garbage files "load" as a document without
  // pages. Nothing useful can be built from one, so it counts as unreadable.
  if (doc.getPageCount() === 0) throw new PdfOperationError("The document has no pages.");
  if (doc.isEncrypted && !storesContentInTheClear(doc)) {
    throw new PdfOperationError("The document's content is encrypted, and rewriting it would make it unreadable.");
  }
  return doc;
}

/** A new, empty document that records the operation in its information dictionary. */
export function createPdf(): Promise<PDFDocument> {
  return PDFDocument.create({ updateMetadata: true });
}

/**
 * "regenerate-changed" lets pdf-lib redraw the appearance of every form field it thinks
 * needs one (any field it touched, and any whose appearance it does not recognise);
 * "keep" leaves every appearance as the caller left it.
 */
export type FieldAppearances = "regenerate-changed" | "keep";

/**
 * The library's standard serialisation: a complete file with object streams. A document
 * without pages is never written (pdf-lib would quietly add a blank one).
 */
export async function savePdf(doc: PDFDocument, appearances: FieldAppearances = "regenerate-changed"): Promise<Uint8Array> {
  if (doc.getPageCount() === 0) throw new PdfOperationError("A document without pages cannot be saved.");
  return doc.save({
    useObjectStreams: true,
    addDefaultPage: false,
    objectsPerTick: OBJECTS_PER_TICK,
    updateFieldAppearances: appearances === "regenerate-changed",
  });
}
