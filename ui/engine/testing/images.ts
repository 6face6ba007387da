// Reading back the images the engine makes, to check sizes and pixels without a browser.
import { createCanvas, loadImage } from "@napi-rs/canvas";

function dataUrlBytes(dataUrl: string): Buffer {
  return Buffer.from(dataUrl.slice(dataUrl.indexOf(",") + 1), "base64");
}

/** Width and height from a PNG data URL's header. */
export function pngSize(dataUrl: string): { width: number; height: number } {
  if (!dataUrl.startsWith("data:image/png;base64,")) throw new Error("not a PNG data URL");
  const bytes = dataUrlBytes(dataUrl);
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

/** The RGBA pixels of an encoded image. */
export async function decodePixels(dataUrl: string): Promise<{ width: number; height: number; data: Uint8ClampedArray }> {
  const image = await loadImage(dataUrlBytes(dataUrl));
  const canvas = createCanvas(image.width, image.height);
  const context = canvas.getContext("2d");
  context.drawImage(image, 0, 0);
  return { width: image.width, height: image.height, data: context.getImageData(0, 0, image.width, image.height).data };
}
