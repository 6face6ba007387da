import { withDocument } from "../library/load-document";
import type { NormRect } from "../types";
import { startDrawing } from "./draw-page";
import { contentBoundsOfPixels } from "./pixel-bounds";

const PROBE_WIDTH = 300;

/**
 * For each page, the rectangle of its drawn content, or nothing for a blank page or one that
 * could not be drawn. Load failures reach the caller.
 */
export function findPageContentBounds(bytes: Uint8Array): Promise<(NormRect | null)[]> {
  return withDocument(bytes, async (doc, library) => {
    const bounds: (NormRect | null)[] = [];
    for (let number = 1; number <= doc.numPages; number++) {
      bounds.push(await pageBounds(number));
    }
    return bounds;

    async function pageBounds(number: number): Promise<NormRect | null> {
      let page;
      try {
        page = await doc.getPage(number);
      } catch {
        return null;
      }
      let drawing: ReturnType<typeof startDrawing> | undefined;
      try {
        drawing = startDrawing(library, page, PROBE_WIDTH, "#ffffff");
        await drawing.task.promise;
        const { surface } = drawing;
        const pixels = surface.context.getImageData(0, 0, surface.width, surface.height).data;
        return contentBoundsOfPixels(pixels, surface.width, surface.height);
      } catch {
        drawing?.task.cancel();
        return null;
      } finally {
        drawing?.surface.release();
        page.cleanup();
      }
    }
  });
}
