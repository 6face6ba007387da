import { orientationTransform, orientedSize } from "./jpegOrientation";
import type { PictureType } from "./imageHeader";

/** Pixels in RGBA order, four bytes a pixel, row by row. */
export interface Raster {
  width: number;
  height: number;
  data: Uint8ClampedArray;
}

/** Something to draw: encoded picture bytes, or pixels already decoded. */
export type PictureInput = { bytes: Uint8Array; type: PictureType } | { raster: Raster };

export interface DrawOptions {
  /** The canvas size, after the orientation is applied. */
  width: number;
  height: number;
  /** A stored JPEG orientation (1..8) to turn the picture upright by; 1 when absent. */
  orientation?: number;
  /** Painted first, so transparent areas come out in this colour. */
  background?: string;
}

/** A picture drawn onto a canvas of its own. Release it as soon as it is no longer needed. */
export interface DrawnPicture {
  width: number;
  height: number;
  pixels(): Raster;
  putPixels(raster: Raster): void;
  encode(type: "image/jpeg" | "image/png", quality?: number): Promise<Uint8Array>;
  release(): void;
}

export interface PictureCodec {
  /** The picture's size as stored, before any orientation is applied. */
  measure(input: PictureInput): Promise<{ width: number; height: number }>;
  draw(input: PictureInput, options: DrawOptions): Promise<DrawnPicture>;
}

/** What the codec needs from its environment: canvases, a decoder and an encoder. */
export interface CanvasBackend {
  makeCanvas(width: number, height: number): { canvas: unknown; context: CanvasRenderingContext2D } | null;
  decode(bytes: Uint8Array, type: PictureType): Promise<{ image: CanvasImageSource; width: number; height: number; close(): void }>;
  encode(canvas: unknown, type: "image/jpeg" | "image/png", quality?: number): Promise<Uint8Array>;
  makeImageData(raster: Raster): ImageData;
  release(canvas: unknown): void;
}

export const NO_CANVAS = "Canvas is not supported in this browser.";

export function makePictureCodec(backend: CanvasBackend): PictureCodec {
  function newCanvas(width: number, height: number) {
    const made = backend.makeCanvas(width, height);
    if (!made) throw new Error(NO_CANVAS);
    return made;
  }

  async function source(input: PictureInput) {
    if ("bytes" in input) return backend.decode(input.bytes, input.type);
    const { raster } = input;
    const { canvas, context } = newCanvas(raster.width, raster.height);
    context.putImageData(backend.makeImageData(raster), 0, 0);
    return { image: canvas as CanvasImageSource, width: raster.width, height: raster.height, close: () => backend.release(canvas) };
  }

  return {
    async measure(input) {
      if (!("bytes" in input)) return { width: input.raster.width, height: input.raster.height };
      const decoded = await backend.decode(input.bytes, input.type);
      decoded.close();
      return { width: decoded.width, height: decoded.height };
    },
    async draw(input, options) {
      const orientation = options.orientation ?? 1;
      const picture = await source(input);
      let made: ReturnType<typeof newCanvas>;
      try {
        made = newCanvas(options.width, options.height);
        const { context } = made;
        if (options.background) {
          context.fillStyle = options.background;
          context.fillRect(0, 0, options.width, options.height);
        }
        // Drawn at its stored orientation and size, then turned onto the canvas.
        const stored = orientedSize(options.width, options.height, orientation);
        context.imageSmoothingEnabled = true;
        context.imageSmoothingQuality = "high";
        context.setTransform(...orientationTransform(orientation, stored.width, stored.height));
        context.drawImage(picture.image, 0, 0, stored.width, stored.height);
        context.setTransform(1, 0, 0, 1, 0, 0);
      } finally {
        picture.close();
      }
      const { canvas, context } = made;
      return {
        width: options.width,
        height: options.height,
        pixels: () => {
          const data = context.getImageData(0, 0, options.width, options.height).data;
          return { width: options.width, height: options.height, data };
        },
        putPixels: (raster) => context.putImageData(backend.makeImageData(raster), 0, 0),
        encode: (type, quality) => backend.encode(canvas, type, quality),
        release: () => backend.release(canvas),
      };
    },
  };
}
