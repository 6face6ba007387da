import type * as PdfJs from "pdfjs-dist";
import type { PDFWorker } from "pdfjs-dist";

export type PdfJsModule = typeof PdfJs;

/** A canvas to draw one page on, with the means to encode and free it. */
export interface DrawingSurface {
  readonly canvas: HTMLCanvasElement;
  readonly context: CanvasRenderingContext2D;
  readonly width: number;
  readonly height: number;
  toDataUrl(type: "image/png" | "image/jpeg", quality?: number): string;
  /** Gives the pixel memory back at once instead of waiting for garbage collection. */
  release(): void;
}

/** Everything the engine needs from its environment: the library, its load options, canvases. */
export interface PdfLibrary {
  pdfjs: PdfJsModule;
  /** Options every load carries besides the data and, for display, the password. */
  loadOptions: {
    wasmUrl: string;
    cMapUrl?: string;
    cMapPacked?: boolean;
    useWorkerFetch: boolean;
    worker?: PDFWorker;
    verbosity?: number;
  };
  /** Gives nothing when no 2D canvas can be made. */
  makeSurface(width: number, height: number): DrawingSurface | null;
}

export type PdfLibraryLoader = () => Promise<PdfLibrary>;

const browserLoader: PdfLibraryLoader = () =>
  import("./browser-library").then((module) => module.loadBrowserPdfLibrary());

let loader: PdfLibraryLoader = browserLoader;
let loading: Promise<PdfLibrary> | null = null;

/**
 * Replaces how the library is obtained (Node tests use the legacy build and a native canvas).
 * Must be called before the first document is loaded.
 */
export function setPdfLibraryLoader(next: PdfLibraryLoader): void {
  loader = next;
  loading = null;
}

/**
 * The one shared library instance, fetched on first use so the interface starts without it.
 * A failed fetch is forgotten so that a later call can try again.
 */
export function pdfLibrary(): Promise<PdfLibrary> {
  if (!loading) {
    loading = loader().catch((error: unknown) => {
      loading = null;
      throw error;
    });
  }
  return loading;
}
