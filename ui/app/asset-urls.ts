// Addresses of the files PDF.js loads by itself. They are absolute: PDF.js resolves them
// inside its worker, where the page's address is not the base.
import { workerPath } from "virtual:pdfjs-files";

function appOrigin(): string {
  const place = (globalThis as { location?: Location }).location;
  if (!place) return "";
  // A custom scheme may report an opaque origin ("null"); its scheme and host still work.
  return place.origin && place.origin !== "null" ? place.origin : `${place.protocol}//${place.host}`;
}

export const pdfWorkerUrl: string = appOrigin() + workerPath;
export const wasmBaseUrl: string = appOrigin() + "/wasm/";
export const characterMapBaseUrl: string = appOrigin() + "/cmaps/";
