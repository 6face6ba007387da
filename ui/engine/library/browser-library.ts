import { characterMapBaseUrl, pdfWorkerUrl, wasmBaseUrl } from "../../app/asset-urls";
import type { DrawingSurface, PdfLibrary } from "./pdf-library";

function makeCanvasSurface(width: number, height: number): DrawingSurface | null {
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext("2d");
  if (!context) return null;
  return {
    canvas,
    context,
    width,
    height,
    toDataUrl: (type, quality) => canvas.toDataURL(type, quality),
    release: () => {
      canvas.width = 0;
      canvas.height = 0;
    },
  };
}

export async function loadBrowserPdfLibrary(): Promise<PdfLibrary> {
  const pdfjs = await import("pdfjs-dist");
  pdfjs.GlobalWorkerOptions.workerSrc = pdfWorkerUrl;
  // One worker for every load, handed to each load explicitly: a worker per document would
  // start the library again each time, and a shared `workerPort` is torn down by whichever
  // document is released first, failing loads that start meanwhile.
  const worker = new pdfjs.PDFWorker();
  return {
    pdfjs,
    // On our non-http scheme PDF.js would turn worker fetching off and with it, silently,
    // colour management; the worker can fetch from the app scheme, so say so.
    loadOptions: { wasmUrl: wasmBaseUrl, cMapUrl: characterMapBaseUrl, cMapPacked: true, useWorkerFetch: true, worker },
    makeSurface: makeCanvasSurface,
  };
}
