// Node stand-in for the browser library setup: PDF.js's legacy build, its wasm decoders read from
// node_modules, and canvases from @napi-rs/canvas (PDF.js's own optional Node dependency).
import { createCanvas } from "@napi-rs/canvas";
import { createRequire } from "node:module";
import path from "node:path";
import type { DrawingSurface, PdfJsModule, PdfLibrary } from "../library/pdf-library";
import { setPdfLibraryLoader } from "../library/pdf-library";

const require = createRequire(import.meta.url);
const pdfjsRoot = path.dirname(require.resolve("pdfjs-dist/package.json"));

function makeNodeSurface(width: number, height: number): DrawingSurface | null {
  if (!(width > 0 && height > 0)) return null;
  const canvas = createCanvas(width, height);
  const context = canvas.getContext("2d");
  return {
    canvas: canvas as unknown as HTMLCanvasElement,
    context: context as unknown as CanvasRenderingContext2D,
    width,
    height,
    toDataUrl: (type, quality) =>
      type === "image/jpeg" ? canvas.toDataURL("image/jpeg", quality) : canvas.toDataURL("image/png"),
    release: () => undefined,
  };
}

export async function loadNodePdfLibrary(): Promise<PdfLibrary> {
  const pdfjs = (await import("pdfjs-dist/legacy/build/pdf.mjs")) as unknown as PdfJsModule;
  pdfjs.GlobalWorkerOptions.workerSrc = path.join(pdfjsRoot, "legacy/build/pdf.worker.mjs");
  return {
    pdfjs,
    // In Node the in-thread worker reads the decoders from disk; it cannot fetch file paths.
    // Damaged test files make the library chatty; its warnings say nothing a test checks.
    loadOptions: {
      wasmUrl: path.join(pdfjsRoot, "wasm") + path.sep,
      cMapUrl: path.join(pdfjsRoot, "cmaps") + path.sep,
      cMapPacked: true,
      useWorkerFetch: false,
      verbosity: 0,
    },
    makeSurface: makeNodeSurface,
  };
}

export interface SurfaceLog {
  /** The size of every canvas the engine asked for, in order. */
  made: [number, number][];
}

/**
 * Points the engine at the Node library; call once per test file before loading documents.
 * With `canvas: false` no canvas can be made, as in a browser without 2D canvas support.
 */
export function useNodePdfLibrary(options: { canvas?: boolean } = {}): SurfaceLog {
  const log: SurfaceLog = { made: [] };
  setPdfLibraryLoader(async () => {
    const library = await loadNodePdfLibrary();
    return {
      ...library,
      makeSurface(width, height) {
        log.made.push([width, height]);
        return options.canvas === false ? null : library.makeSurface(width, height);
      },
    };
  });
  return log;
}
