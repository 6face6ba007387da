import { PDFDict, PDFName, PDFNumber, type PDFDocument } from "pdf-lib";

const IDENTITY = PDFName.of("Identity");

/**
 * Whether a document that carries an /Encrypt entry still stores its strings and streams
 * in the clear: security handler version 4 or later whose stream and string filters are
 * Identity (their default), as in files where only embedded files are encrypted.
 *
 * pdf-lib cannot decrypt. A document loaded with its encryption ignored keeps its
 * encrypted strings and streams as they are stored, and anything built from it or saved
 * back would mix those with plain new objects: a copied page whose content no reader can
 * decode, or (when saved in place) a file that does not open at all. Only a document for
 * which this returns true can be rewritten safely.
 */
export function storesContentInTheClear(doc: PDFDocument): boolean {
  const encrypt = doc.context.lookup(doc.context.trailerInfo.Encrypt);
  if (!(encrypt instanceof PDFDict)) return !doc.isEncrypted;
  const version = encrypt.lookupMaybe(PDFName.of("V"), PDFNumber)?.asNumber() ?? 0;
  if (version < 4) return false;
  const filterIsIdentity = (key: string) => {
    const filter = encrypt.get(PDFName.of(key));
    return filter === undefined || filter === IDENTITY;
  };
  return filterIsIdentity("StmF") && filterIsIdentity("StrF");
}
