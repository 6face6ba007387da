import { decodePDFRawStream, PDFArray, PDFName, PDFRawStream, PDFStream, type PDFContext, type PDFObject, type PDFPage } from "pdf-lib";

function streamText(stream: PDFObject | undefined): string | null {
  try {
    if (stream instanceof PDFRawStream) return new TextDecoder("latin1").decode(decodePDFRawStream(stream).decode());
    if (stream instanceof PDFStream) return new TextDecoder("latin1").decode(stream.getContents());
  } catch {
    // a filter the library cannot undo
  }
  return null;
}

/** A page's content streams decoded and joined, as Latin-1 text; null when one cannot be read. */
export function pageContentText(context: PDFContext, page: PDFPage): string | null {
  const contents = context.lookup(page.node.get(PDFName.of("Contents")));
  if (contents === undefined) return "";
  if (contents instanceof PDFArray) {
    const parts = contents.asArray().map((part) => streamText(context.lookup(part)));
    return parts.some((part) => part === null) ? null : parts.join("\n");
  }
  return streamText(contents);
}
