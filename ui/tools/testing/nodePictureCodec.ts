// The picture codec on native canvases (@napi-rs/canvas), for tests of the picture tools in Node.
import { createCanvas, ImageData, loadImage, type Canvas } from "@napi-rs/canvas";
import { makePictureCodec, type PictureCodec } from "../pictures/pictureCodec";

export const nodePictureCodec: PictureCodec = makePictureCodec({
  makeCanvas(width, height) {
    if (!(width > 0 && height > 0)) return null;
    const canvas = createCanvas(width, height);
    return { canvas, context: canvas.getContext("2d") as unknown as CanvasRenderingContext2D };
  },
  async decode(bytes) {
    const image = await loadImage(Buffer.from(bytes));
    if (!(image.width > 0 && image.height > 0)) throw new Error("The picture could not be decoded.");
    return { image: image as unknown as CanvasImageSource, width: image.width, height: image.height, close: () => undefined };
  },
  async encode(canvas, type, quality) {
    const native = canvas as Canvas;
    const bytes = type === "image/jpeg" ? await native.encode("jpeg", Math.round((quality ?? 0.92) * 100)) : await native.encode("png");
    return new Uint8Array(bytes);
  },
  makeImageData: (raster) => new ImageData(raster.data, raster.width, raster.height) as unknown as globalThis.ImageData,
  release: () => undefined,
});

/** A picture of the given size in one of the three formats, drawn with a few coloured blocks. */
export async function makePicture(width: number, height: number, format: "png" | "jpeg" | "webp", fill = "#3070c0"): Promise<Uint8Array> {
  const canvas = createCanvas(width, height);
  const context = canvas.getContext("2d");
  context.fillStyle = "#ffffff";
  context.fillRect(0, 0, width, height);
  context.fillStyle = fill;
  context.fillRect(0, 0, Math.ceil(width / 2), Math.ceil(height / 2));
  const bytes = format === "png" ? await canvas.encode("png") : await canvas.encode(format, 90);
  return new Uint8Array(bytes);
}
