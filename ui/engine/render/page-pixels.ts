import type { PDFDocumentProxy } from "pdfjs-dist";
import { withDocument } from "../library/load-document";
import type { PdfLibrary } from "../library/pdf-library";
import { startDrawing } from "./draw-page";
import { RENDER_TIMEOUT_MS, raceTimeout } from "./timeout";

/** One page as displayed (rotation, visible area, annotations), as opaque RGB pixels. */
export interface PagePixels {
  /** The displayed size in points. */
  wPt: number;
  hPt: number;
  width: number;
  height: number;
  /** Three bytes per pixel, rows from the top. */
  rgb: Uint8Array;
}

/** Draws on a page picture before its pixels are read. */
export type PaintOver = (context: CanvasRenderingContext2D, width: number, height: number) => void;

export interface PageDrawer {
  readonly pageCount: number;
  /**
   * Draws the page with this zero-based index at the scale (pixels per point) chosen from
   * its displayed size, lets `paintOver` draw on the picture, and gives the pixels. Only
   * this page's canvas is alive meanwhile; a page that does not draw within the render
   * time-out fails.
   */
  pixels(index: number, scaleFor: (wPt: number, hPt: number) => number, paintOver: PaintOver): Promise<PagePixels>;
}

function rgbOf(rgba: Uint8ClampedArray, pixelCount: number): Uint8Array {
  const rgb = new Uint8Array(pixelCount * 3);
  for (let pixel = 0, from = 0, to = 0; pixel < pixelCount; pixel++, from += 4, to += 3) {
    rgb[to] = rgba[from]!;
    rgb[to + 1] = rgba[from + 1]!;
    rgb[to + 2] = rgba[from + 2]!;
  }
  return rgb;
}

async function pagePixels(doc: PDFDocumentProxy, library: PdfLibrary, index: number, scaleFor: (wPt: number, hPt: number) => number, paintOver: PaintOver): Promise<PagePixels> {
  const page = await raceTimeout(doc.getPage(index + 1), RENDER_TIMEOUT_MS);
  try {
    const natural = page.getViewport({ scale: 1 });
    const scale = scaleFor(natural.width, natural.height);
    // White first: what the page leaves transparent must not come out as black pixels.
    const { surface, task } = startDrawing(library, page, natural.width * scale, "#ffffff");
    try {
      try {
        await raceTimeout(task.promise, RENDER_TIMEOUT_MS);
      } catch (error) {
        task.cancel();
        throw error;
      }
      paintOver(surface.context, surface.width, surface.height);
      const rgba = surface.context.getImageData(0, 0, surface.width, surface.height).data;
      return { wPt: natural.width, hPt: natural.height, width: surface.width, height: surface.height, rgb: rgbOf(rgba, surface.width * surface.height) };
    } finally {
      surface.release();
    }
  } finally {
    page.cleanup();
  }
}

/**
 * Loads the bytes for drawing chosen pages into pixels, runs `use`, and releases the
 * document whether `use` succeeds or fails.
 */
export function withPageDrawer<T>(bytes: Uint8Array, use: (drawer: PageDrawer) => Promise<T>, password?: string): Promise<T> {
  return withDocument(
    bytes,
    (doc, library) =>
      use({
        pageCount: doc.numPages,
        pixels: (index, scaleFor, paintOver) => pagePixels(doc, library, index, scaleFor, paintOver),
      }),
    password,
  );
}
