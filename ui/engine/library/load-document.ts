import type { PDFDocumentLoadingTask, PDFDocumentProxy } from "pdfjs-dist";
import { pdfLibrary, type PdfLibrary } from "./pdf-library";

/** Starts a load. PDF.js takes over the buffer it is given, so it always gets a copy. */
export function startLoading(library: PdfLibrary, bytes: Uint8Array, password?: string): PDFDocumentLoadingTask {
  return library.pdfjs.getDocument({
    data: bytes.slice(),
    ...library.loadOptions,
    ...(password !== undefined ? { password } : {}),
  });
}

/** Releases a loaded (or still loading) document; a failure while releasing changes nothing for the caller. */
export function releaseTask(task: PDFDocumentLoadingTask): void {
  task.destroy().catch(() => undefined);
}

/**
 * Loads the bytes (with the document's password when it was opened with one), runs `use` on
 * the document and always releases it afterwards.
 */
export async function withDocument<T>(
  bytes: Uint8Array,
  use: (doc: PDFDocumentProxy, library: PdfLibrary) => Promise<T>,
  password?: string,
): Promise<T> {
  const library = await pdfLibrary();
  const task = startLoading(library, bytes, password);
  try {
    const doc = await task.promise;
    return await use(doc, library);
  } finally {
    releaseTask(task);
  }
}
