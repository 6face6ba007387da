import { withDocument } from "../library/load-document";
import type { DocumentText, TextPage } from "../types";
import { textPageOf, type Matrix, type RawTextItem } from "./text-items";

/** Every page is measured as if drawn this many pixels wide. */
export const TEXT_PAGE_WIDTH = 800;

/**
 * The positioned text of every page, in page order. `password` is the one the document was
 * opened with, if any. Load failures reach the caller.
 */
export function extractText(bytes: Uint8Array, password?: string): Promise<DocumentText> {
  return withDocument(bytes, async (doc) => {
    const pages: TextPage[] = [];
    for (let number = 1; number <= doc.numPages; number++) {
      const page = await doc.getPage(number);
      try {
        const scale = TEXT_PAGE_WIDTH / page.getViewport({ scale: 1 }).width;
        const viewport = page.getViewport({ scale });
        const content = await page.getTextContent();
        pages.push(
          textPageOf(content.items as RawTextItem[], viewport.transform as unknown as Matrix, scale, viewport.width, viewport.height),
        );
      } finally {
        page.cleanup();
      }
    }
    return { pages };
  }, password);
}
