import {
  decodePDFRawStream,
  PDFBool,
  PDFDict,
  PDFHexString,
  PDFName,
  PDFNumber,
  PDFRawStream,
  PDFRef,
  PDFStream,
  PDFString,
  type PDFDocument,
  type PDFObject,
} from "pdf-lib";
import { refreshXmp } from "./xmpRefresh";

const key = (name: string) => PDFName.of(name);
// The saved file's own values, set when the document was created or loaded.
const OWN_ENTRIES = new Set(["Producer", "ModDate"]);

/**
 * Gives a new document the information dictionary and the XMP packet of `source`. The
 * target keeps the Producer and ModDate of the operation; Creator and CreationDate come
 * from the source when it has them. Only plain values are taken (text, names, numbers,
 * booleans), as fresh objects.
 */
export function carryDocInfo(target: PDFDocument, source: PDFDocument): void {
  const from = source.context.lookup(source.context.trailerInfo.Info);
  const into = target.context.lookup(target.context.trailerInfo.Info);
  if (from instanceof PDFDict && into instanceof PDFDict) {
    for (const [name, value] of from.entries()) {
      if (OWN_ENTRIES.has(name.decodeText())) continue;
      const plain = source.context.lookup(value);
      if (plain instanceof PDFString || plain instanceof PDFHexString || plain instanceof PDFName || plain instanceof PDFNumber || plain instanceof PDFBool) {
        into.set(name, plain.clone());
      }
    }
  }
  const xmp = readXmp(source);
  if (xmp) target.catalog.set(key("Metadata"), target.context.register(xmpStream(target, refreshed(target, xmp))));
}

/** Refreshes the XMP packet of a document saved in place, replacing the stream object itself. */
export function refreshXmpInPlace(doc: PDFDocument): void {
  const ref = doc.catalog.get(key("Metadata"));
  const xmp = readXmp(doc);
  if (!(ref instanceof PDFRef) || !xmp) return;
  doc.context.assign(ref, xmpStream(doc, refreshed(doc, xmp)));
}

function refreshed(doc: PDFDocument, xmp: Uint8Array): Uint8Array {
  let text: string;
  try {
    text = new TextDecoder("utf-8", { fatal: true }).decode(xmp);
  } catch {
    return xmp; // not UTF-8: kept exactly as it was
  }
  return new TextEncoder().encode(refreshXmp(text, doc.getProducer() ?? "", doc.getModificationDate() ?? new Date()));
}

/** The packet's bytes, when the stream is stored plainly or with the filters pdf-lib can undo. */
function readXmp(doc: PDFDocument): Uint8Array | undefined {
  const stream: PDFObject | undefined = doc.context.lookup(doc.catalog.get(key("Metadata")));
  if (!(stream instanceof PDFStream)) return undefined;
  try {
    if (stream instanceof PDFRawStream) {
      return stream.dict.has(key("Filter")) ? decodePDFRawStream(stream).decode() : stream.contents;
    }
    return stream.getContents();
  } catch {
    return undefined; // a packet nothing can read is not worth carrying
  }
}

function xmpStream(doc: PDFDocument, bytes: Uint8Array): PDFStream {
  // Stored uncompressed, as XMP readers that scan files for packets expect.
  return doc.context.stream(bytes, { Type: "Metadata", Subtype: "XML" });
}
