import type { PDFDocumentProxy } from "pdfjs-dist";
import { releaseTask, startLoading } from "../library/load-document";
import { pdfLibrary, type PdfLibrary } from "../library/pdf-library";
import { asPasswordError } from "../password-error";
import type { PageMeta, PageRenderer } from "../types";
import { measurePage, startDrawing } from "./draw-page";
import { RENDER_TIMEOUT_MS, raceTimeout } from "./timeout";

export interface PageRendererOptions {
  /** How long one page may take to draw before the attempt is abandoned. */
  renderTimeoutMs?: number;
}

// Pages are measured a few at a time: one at a time waits on the worker for every page of a
// long document, all at once floods it.
const MEASURE_BATCH = 16;

async function measureAll(doc: PDFDocumentProxy, width: number): Promise<PageMeta[]> {
  const meta: PageMeta[] = new Array(doc.numPages);
  for (let first = 0; first < doc.numPages; first += MEASURE_BATCH) {
    const last = Math.min(doc.numPages, first + MEASURE_BATCH);
    const batch: Promise<void>[] = [];
    for (let index = first; index < last; index++) {
      batch.push(
        doc.getPage(index + 1).then((page) => {
          meta[index] = measurePage(page, width);
          page.cleanup();
        }),
      );
    }
    await Promise.all(batch);
  }
  return meta;
}

class LoadedPageRenderer implements PageRenderer {
  private readonly cache = new Map<string, string>();
  private destroyed = false;

  constructor(
    private readonly library: PdfLibrary,
    private readonly releaseDocument: () => void,
    private readonly doc: PDFDocumentProxy,
    readonly meta: readonly PageMeta[],
    readonly width: number,
    private readonly timeoutMs: number,
  ) {}

  async render(index: number, width: number = this.width): Promise<string> {
    const key = `${index}@${width}`;
    const cached = this.cache.get(key);
    if (cached !== undefined) return cached;
    if (this.destroyed) throw new Error("This document has been closed.");
    if (!Number.isInteger(index) || index < 0 || index >= this.meta.length) {
      throw new Error(`There is no page ${index + 1}.`);
    }

    const page = await raceTimeout(this.doc.getPage(index + 1), this.timeoutMs);
    let drawing: ReturnType<typeof startDrawing> | undefined;
    try {
      drawing = startDrawing(this.library, page, width);
      await raceTimeout(drawing.task.promise, this.timeoutMs);
      const image = drawing.surface.toDataUrl("image/png");
      if (!this.destroyed) this.cache.set(key, image);
      return image;
    } catch (error) {
      drawing?.task.cancel();
      throw error;
    } finally {
      drawing?.surface.release();
      page.cleanup();
    }
  }

  destroy(): void {
    if (this.destroyed) return;
    this.destroyed = true;
    this.cache.clear();
    this.releaseDocument();
  }
}

/**
 * Loads a document for display and measures every page at `width` pixels.
 * A missing or rejected password raises `PdfPasswordError`; other load failures pass unchanged.
 */
export async function openPageRenderer(
  bytes: Uint8Array,
  width: number,
  password?: string,
  options: PageRendererOptions = {},
): Promise<PageRenderer> {
  const library = await pdfLibrary();
  const task = startLoading(library, bytes, password);
  try {
    const doc = await task.promise;
    const meta = await measureAll(doc, width);
    return new LoadedPageRenderer(
      library,
      () => releaseTask(task),
      doc,
      meta,
      width,
      options.renderTimeoutMs ?? RENDER_TIMEOUT_MS,
    );
  } catch (error) {
    releaseTask(task);
    throw asPasswordError(error);
  }
}
