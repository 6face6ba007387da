import type { PictureType } from "./imageHeader";
import { makePictureCodec, type CanvasBackend, type PictureCodec } from "./pictureCodec";

const browserBackend: CanvasBackend = {
  makeCanvas(width, height) {
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext("2d", { willReadFrequently: true });
    return context ? { canvas, context } : null;
  },
  async decode(bytes: Uint8Array, type: PictureType) {
    const bitmap = await createImageBitmap(new Blob([bytes.slice().buffer as ArrayBuffer], { type }));
    return { image: bitmap, width: bitmap.width, height: bitmap.height, close: () => bitmap.close() };
  },
  encode(canvas, type, quality) {
    return new Promise((resolve, reject) => {
      (canvas as HTMLCanvasElement).toBlob(
        (blob) => {
          if (!blob) reject(new Error("toBlob failed"));
          else blob.arrayBuffer().then((buffer) => resolve(new Uint8Array(buffer)), reject);
        },
        type,
        quality,
      );
    });
  },
  makeImageData: (raster) => new ImageData(raster.data as Uint8ClampedArray<ArrayBuffer>, raster.width, raster.height),
  release(canvas) {
    // Gives the pixel memory back now rather than at the next collection.
    const element = canvas as HTMLCanvasElement;
    element.width = 0;
    element.height = 0;
  },
};

/** Pictures drawn with the web view's own decoders and canvases. */
export const browserPictureCodec: PictureCodec = makePictureCodec(browserBackend);
