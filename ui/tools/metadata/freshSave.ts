import { PDFArray, PDFDict, PDFRef, PDFStream, type PDFContext, type PDFDocument, type PDFObject } from "pdf-lib";
import { savePdf } from "../shared/loadPdf";

/**
 * Every indirect object that the trailer reaches (through the catalog, the information
 * dictionary and the encryption dictionary), following references inside dictionaries,
 * arrays and stream dictionaries.
 */
function reachableRefs(context: PDFContext): Set<PDFRef> {
  const seen = new Set<PDFRef>();
  const pending: PDFObject[] = [];
  const { Root, Info, Encrypt } = context.trailerInfo;
  for (const start of [Root, Info, Encrypt]) if (start) pending.push(start);
  while (pending.length > 0) {
    const object = pending.pop()!;
    if (object instanceof PDFRef) {
      if (seen.has(object)) continue;
      seen.add(object);
      const target = context.lookup(object);
      if (target) pending.push(target);
    } else if (object instanceof PDFDict) {
      for (const [, value] of object.entries()) pending.push(value);
    } else if (object instanceof PDFArray) {
      for (const value of object.asArray()) pending.push(value);
    } else if (object instanceof PDFStream) {
      pending.push(object.dict);
    }
  }
  return seen;
}

/**
 * Forgets every object nothing points to any more. The library writes every object it
 * holds, referenced or not, so a removed XMP stream, attachment or old information value
 * would otherwise still be in the saved file for anyone to read.
 */
export function dropUnreachableObjects(context: PDFContext): number {
  const keep = reachableRefs(context);
  let dropped = 0;
  for (const [ref] of context.enumerateIndirectObjects()) {
    if (keep.has(ref)) continue;
    context.delete(ref);
    dropped += 1;
  }
  return dropped;
}

/**
 * A complete new file holding only what the document still reaches: no incremental update,
 * no leftover copies. Form appearances are kept as they are, so that nothing but what the
 * caller changed differs.
 */
export function saveFresh(doc: PDFDocument): Promise<Uint8Array> {
  dropUnreachableObjects(doc.context);
  return savePdf(doc, "keep");
}
