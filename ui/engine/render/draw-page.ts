import type { PageViewport, PDFPageProxy, RenderTask } from "pdfjs-dist";
import type { DrawingSurface, PdfLibrary } from "../library/pdf-library";
import type { PageMeta } from "../types";

export const NO_CANVAS_MESSAGE = "Canvas is not supported in this browser.";

/**
 * Rounds a pixel size up to a whole pixel, ignoring the floating-point dust of width / wPt × wPt
 * (1600.0000000000002 is 1600, not 1601).
 */
export function wholePixels(size: number): number {
  return Math.ceil(size - 1e-6);
}

/** The page's viewport scaled so that its displayed width becomes `width` pixels. */
export function viewportAtWidth(page: PDFPageProxy, width: number): PageViewport {
  const natural = page.getViewport({ scale: 1 });
  return page.getViewport({ scale: width / natural.width });
}

/** Page metrics at a given width: sizes rounded up to whole pixels, points in displayed orientation. */
export function measurePage(page: PDFPageProxy, width: number): PageMeta {
  const natural = page.getViewport({ scale: 1 });
  const scaled = page.getViewport({ scale: width / natural.width });
  return {
    wPx: wholePixels(scaled.width),
    hPx: wholePixels(scaled.height),
    wPt: natural.width,
    hPt: natural.height,
  };
}

export interface PageDrawing {
  surface: DrawingSurface;
  task: RenderTask;
}

/**
 * Starts drawing the page `width` pixels wide onto a fresh canvas, optionally filled first.
 * Throws when no canvas can be made.
 */
export function startDrawing(
  library: PdfLibrary,
  page: PDFPageProxy,
  width: number,
  background?: string,
): PageDrawing {
  const viewport = viewportAtWidth(page, width);
  const surface = library.makeSurface(wholePixels(viewport.width), wholePixels(viewport.height));
  if (!surface) throw new Error(NO_CANVAS_MESSAGE);
  if (background) {
    surface.context.fillStyle = background;
    surface.context.fillRect(0, 0, surface.width, surface.height);
  }
  const task = page.render({ canvas: surface.canvas, canvasContext: surface.context, viewport });
  return { surface, task };
}
