import type { PDFDocumentProxy } from "pdfjs-dist";
import { releaseTask, startLoading } from "../library/load-document";
import { pdfLibrary, type PdfLibrary } from "../library/pdf-library";
import { asPasswordError } from "../password-error";
import { createByteLru } from "../cache/byte-lru";
import type { DrawnPage, PageMeta, PageReading, PageRenderer } from "../types";
import { pageReading } from "../reading/page-reading";
import { measurePage, startDrawing } from "./draw-page";
import { RENDER_TIMEOUT_MS, raceTimeout } from "./timeout";
import { continueWithoutFrames } from "./yielding";
import { createIdleCleanup, IDLE_CLEANUP_MS, type IdleCleanup } from "./idle-cleanup";

export interface PageRendererOptions {
  /** How long one page may take to draw before the attempt is abandoned. */
  renderTimeoutMs?: number;
  /** How many bytes of encoded images `render` keeps for callers that ask again. */
  imageCacheBytes?: number;
  /** How long the document stays idle before it lets go of what it parsed for its pages. */
  idleCleanupMs?: number;
}

/**
 * Encoded images kept per document. Thumbnails and tool previews are asked for again and again;
 * a long document must not keep every image it ever made.
 */
export const IMAGE_CACHE_BYTES = 64 * 1024 * 1024;

function abortError(): Error {
  const error = new Error("The drawing was cancelled.");
  error.name = "AbortError";
  return error;
}

/** Rejects as soon as the signal aborts; never settles otherwise. */
function whenAborted(signal: AbortSignal | undefined): Promise<never> {
  return new Promise((_, reject) => {
    if (!signal) return;
    if (signal.aborted) reject(abortError());
    else signal.addEventListener("abort", () => reject(abortError()), { once: true });
  });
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
  private readonly cache;
  private destroyed = false;
  private readonly idle: IdleCleanup;
  readonly reading: PageReading;

  constructor(
    private readonly library: PdfLibrary,
    private readonly releaseDocument: () => void,
    private readonly doc: PDFDocumentProxy,
    readonly meta: readonly PageMeta[],
    readonly width: number,
    private readonly timeoutMs: number,
    cacheBytes: number,
    idleCleanupMs: number,
  ) {
    // Data URLs are ASCII: one byte a character.
    this.cache = createByteLru<string>(cacheBytes);
    this.idle = createIdleCleanup(() => this.doc.cleanup(), idleCleanupMs);
    this.reading = pageReading(library, doc, timeoutMs, (work) => this.idle.run(work));
  }

  private checkIndex(index: number): void {
    if (this.destroyed) throw new Error("This document has been closed.");
    if (!Number.isInteger(index) || index < 0 || index >= this.meta.length) {
      throw new Error(`There is no page ${index + 1}.`);
    }
  }

  async draw(index: number, width: number, signal?: AbortSignal): Promise<DrawnPage> {
    if (signal?.aborted) throw abortError();
    this.checkIndex(index);
    return this.idle.run(() => this.drawNow(index, width, signal));
  }

  private async drawNow(index: number, width: number, signal?: AbortSignal): Promise<DrawnPage> {
    if (signal?.aborted) throw abortError();
    const aborted = whenAborted(signal);
    aborted.catch(() => undefined);
    const page = await Promise.race([raceTimeout(this.doc.getPage(index + 1), this.timeoutMs), aborted]);
    let drawing: ReturnType<typeof startDrawing> | undefined;
    try {
      drawing = startDrawing(this.library, page, width);
      continueWithoutFrames(drawing.task);
      await Promise.race([raceTimeout(drawing.task.promise, this.timeoutMs), aborted]);
      const { surface } = drawing;
      return { canvas: surface.canvas, width: surface.width, height: surface.height, release: () => surface.release() };
    } catch (error) {
      drawing?.task.cancel();
      drawing?.surface.release();
      throw error;
    } finally {
      page.cleanup();
    }
  }

  async render(index: number, width: number = this.width): Promise<string> {
    const key = `${index}@${width}`;
    const cached = this.cache.get(key);
    if (cached !== undefined) return cached;
    this.checkIndex(index);
    return this.idle.run(() => this.renderNow(index, width, key));
  }

  private async renderNow(index: number, width: number, key: string): Promise<string> {
    const page = await raceTimeout(this.doc.getPage(index + 1), this.timeoutMs);
    let drawing: ReturnType<typeof startDrawing> | undefined;
    try {
      drawing = startDrawing(this.library, page, width);
      continueWithoutFrames(drawing.task);
      await raceTimeout(drawing.task.promise, this.timeoutMs);
      const image = drawing.surface.toDataUrl("image/png");
      if (!this.destroyed) this.cache.set(key, image, image.length);
      return image;
    } catch (error) {
      drawing?.task.cancel();
      throw error;
    } finally {
      drawing?.surface.release();
      page.cleanup();
    }
  }

  inUse(): void {
    this.idle.postpone();
  }

  destroy(): void {
    if (this.destroyed) return;
    this.destroyed = true;
    this.idle.stop();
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
      options.imageCacheBytes ?? IMAGE_CACHE_BYTES,
      options.idleCleanupMs ?? IDLE_CLEANUP_MS,
    );
  } catch (error) {
    releaseTask(task);
    throw asPasswordError(error);
  }
}
