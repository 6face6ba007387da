import { withDocument } from "../library/load-document";
import type { PageImage } from "../types";
import { measurePage, startDrawing } from "./draw-page";

/** Draws every page `width` pixels wide as PNG, in page order (no cache, no time-out). */
export function renderAllPages(bytes: Uint8Array, width: number): Promise<PageImage[]> {
  return withDocument(bytes, async (doc, library) => {
    const images: PageImage[] = [];
    for (let number = 1; number <= doc.numPages; number++) {
      const page = await doc.getPage(number);
      try {
        const { wPt, hPt } = measurePage(page, width);
        const { surface, task } = startDrawing(library, page, width);
        try {
          await task.promise;
          images.push({ dataUrl: surface.toDataUrl("image/png"), wPx: surface.width, hPx: surface.height, wPt, hPt });
        } finally {
          surface.release();
        }
      } finally {
        page.cleanup();
      }
    }
    return images;
  });
}
