import type { PDFPageProxy } from "pdfjs-dist";
import { releaseTask, startLoading } from "../library/load-document";
import { pdfLibrary } from "../library/pdf-library";
import { asPasswordError } from "../password-error";
import type { TextPage } from "../types";
import { TEXT_PAGE_WIDTH } from "./extract-text";
import { textPageOf, type Matrix, type RawTextItem } from "./text-items";

/** A loaded document whose text is read one page at a time, for work that goes on while pages arrive. */
export interface PageTextSource {
  readonly pageCount: number;
  /** The positioned text of the page with this zero-based index, measured as in `extractText`. */
  page(index: number): Promise<TextPage>;
  /** Releases the document; later `page` calls fail. */
  close(): void;
}

async function readTextPage(page: PDFPageProxy): Promise<TextPage> {
  const scale = TEXT_PAGE_WIDTH / page.getViewport({ scale: 1 }).width;
  const viewport = page.getViewport({ scale });
  const content = await page.getTextContent();
  return textPageOf(content.items as RawTextItem[], viewport.transform as unknown as Matrix, scale, viewport.width, viewport.height);
}

/** Loads the bytes (with the password when the document needs one) for reading text page by page. */
export async function openPageTexts(bytes: Uint8Array, password?: string): Promise<PageTextSource> {
  const library = await pdfLibrary();
  const task = startLoading(library, bytes, password);
  let doc;
  try {
    doc = await task.promise;
  } catch (error) {
    releaseTask(task);
    throw asPasswordError(error);
  }
  let closed = false;
  return {
    pageCount: doc.numPages,
    async page(index) {
      if (closed) throw new Error("This document has been closed.");
      const page = await doc.getPage(index + 1);
      try {
        return await readTextPage(page);
      } finally {
        page.cleanup();
      }
    },
    close() {
      if (closed) return;
      closed = true;
      releaseTask(task);
    },
  };
}
