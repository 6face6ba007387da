// One measured run of a picture tool, in a process of its own so that its peak memory is its
// own. Started by run.mjs; prints one JSON line.
//
//   node child.mjs <bundle.mjs> compress <light|strong|keep-text> <in.pdf> <out.pdf>
//   node child.mjs <bundle.mjs> images <out.pdf> <photo1.jpg> ...
//   node child.mjs <bundle.mjs> scan-bw <photo.jpg> <out.png>
import { readFile, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [bundlePath, mode, ...rest] = process.argv.slice(2);
const engine = await import(pathToFileURL(bundlePath).href);
const ui = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../../ui");
const require = createRequire(path.join(ui, "package.json"));
const canvasModule = await import(pathToFileURL(require.resolve("@napi-rs/canvas")).href);
const { createCanvas, loadImage, ImageData } = canvasModule.default ?? canvasModule;
const pdfjsRoot = path.dirname(require.resolve("pdfjs-dist/package.json"));

// PDF.js's legacy build and native canvases, as the Node tests use them.
engine.setPdfLibraryLoader(async () => {
  const pdfjs = await import(pathToFileURL(path.join(pdfjsRoot, "legacy/build/pdf.mjs")).href);
  pdfjs.GlobalWorkerOptions.workerSrc = path.join(pdfjsRoot, "legacy/build/pdf.worker.mjs");
  return {
    pdfjs,
    loadOptions: { wasmUrl: path.join(pdfjsRoot, "wasm") + path.sep, cMapUrl: path.join(pdfjsRoot, "cmaps") + path.sep, cMapPacked: true, useWorkerFetch: false, verbosity: 0 },
    makeSurface(width, height) {
      const canvas = createCanvas(width, height);
      return {
        canvas,
        context: canvas.getContext("2d"),
        width,
        height,
        toDataUrl: (type, quality) => (type === "image/jpeg" ? canvas.toDataURL("image/jpeg", quality) : canvas.toDataURL("image/png")),
        release: () => undefined,
      };
    },
  };
});
const codec = engine.makePictureCodec({
  makeCanvas: (w, h) => {
    const canvas = createCanvas(w, h);
    return { canvas, context: canvas.getContext("2d") };
  },
  decode: async (bytes) => {
    const image = await loadImage(Buffer.from(bytes));
    return { image, width: image.width, height: image.height, close: () => undefined };
  },
  encode: async (canvas, type, quality) => new Uint8Array(type === "image/jpeg" ? await canvas.encode("jpeg", Math.round((quality ?? 0.92) * 100)) : await canvas.encode("png")),
  makeImageData: (raster) => new ImageData(raster.data, raster.width, raster.height),
  release: () => undefined,
});

const started = performance.now();
let outputBytes = 0;
if (mode === "compress") {
  const [level, input, out] = rest;
  const bytes = await engine.runCompress(new Uint8Array(await readFile(input)), level, codec);
  await writeFile(out, bytes);
  outputBytes = bytes.length;
} else if (mode === "images") {
  const [out, ...photos] = rest;
  const entries = await Promise.all(photos.map(async (photo) => ({ file: new File([await readFile(photo)], path.basename(photo), { type: "image/jpeg" }), rotation: 0 })));
  const bytes = await engine.imagesToPdf(entries, codec);
  await writeFile(out, bytes);
  outputBytes = bytes.length;
} else if (mode === "scan-bw") {
  const [photo, out] = rest;
  const scan = await engine.cleanUpScan(new File([await readFile(photo)], path.basename(photo)), "bw", codec);
  await writeFile(out, scan.bytes);
  outputBytes = scan.bytes.length;
} else {
  throw new Error(`unknown mode ${mode}`);
}
console.log(JSON.stringify({ seconds: (performance.now() - started) / 1000, outputBytes }));
