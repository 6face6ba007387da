import { withDocument } from "../library/load-document";
import type { PageImage } from "../types";
import { measurePage, startDrawing } from "./draw-page";

/** How each page picture is encoded: PNG, or JPEG drawn over a background colour. */
export type PageEncoding = { type: "image/png" } | { type: "image/jpeg"; quality: number; background: string };

const PNG: PageEncoding = { type: "image/png" };

/**
 * Draws every page `width` pixels wide, in page order (no cache, no time-out), handing each
 * picture to `visit` before the next page is drawn: only one page's canvas and picture are
 * alive at a time, whatever the page count.
 */
export function forEachPageImage(
  bytes: Uint8Array,
  width: number,
  encoding: PageEncoding,
  visit: (image: PageImage, index: number, count: number) => Promise<void> | void,
): Promise<void> {
  return withDocument(bytes, async (doc, library) => {
    for (let number = 1; number <= doc.numPages; number++) {
      const page = await doc.getPage(number);
      let image: PageImage;
      try {
        const { wPt, hPt } = measurePage(page, width);
        const background = encoding.type === "image/jpeg" ? encoding.background : undefined;
        const { surface, task } = startDrawing(library, page, width, background);
        try {
          await task.promise;
          const dataUrl = encoding.type === "image/jpeg" ? surface.toDataUrl("image/jpeg", encoding.quality) : surface.toDataUrl("image/png");
          image = { dataUrl, wPx: surface.width, hPx: surface.height, wPt, hPt };
        } finally {
          surface.release();
        }
      } finally {
        page.cleanup();
      }
      await visit(image, number - 1, doc.numPages);
    }
  });
}

/** Draws every page `width` pixels wide as PNG, in page order (no cache, no time-out). */
export async function renderAllPages(bytes: Uint8Array, width: number): Promise<PageImage[]> {
  const images: PageImage[] = [];
  await forEachPageImage(bytes, width, PNG, (image) => void images.push(image));
  return images;
}
