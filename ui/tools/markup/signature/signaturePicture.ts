// The signature's picture: photos and scans cleaned of their paper, and the fitting of any
// picture into the pad. The drawing surface is passed in, so the same steps run on the
// web view's canvas and, in tests, on a canvas library.

export const PAD_SIZE = { width: 520, height: 200 } as const;
export const MAX_CLEAN_WIDTH = 900;
/** A channel above this is paper: a pixel with all three above it becomes transparent. */
export const PAPER_LEVEL = 232;
const FIT_SHARE = 0.92;

export interface Surface {
  getContext(kind: "2d"): SurfaceContext | null;
  toDataURL(type: "image/png"): string;
}

export interface SurfaceContext {
  drawImage(image: never, dx: number, dy: number, dw: number, dh: number): void;
  getImageData(x: number, y: number, w: number, h: number): { data: Uint8ClampedArray };
  putImageData(data: never, x: number, y: number): void;
  clearRect(x: number, y: number, w: number, h: number): void;
}

/** A decoded picture ready to draw; `close` frees its pixels. */
export interface DecodedPicture {
  width: number;
  height: number;
  image: unknown;
  close(): void;
}

export interface PictureKit {
  /** Rejects when the bytes are not a picture the web view can decode. */
  decode(file: Blob): Promise<DecodedPicture>;
  surface(width: number, height: number): Surface;
}

/** The size a picture is cleaned at: at most 900 pixels wide, never below one pixel. */
export function cleanSize(width: number, height: number): { width: number; height: number } {
  const scale = Math.min(1, MAX_CLEAN_WIDTH / width);
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

/** Makes paper transparent: every pixel whose red, green and blue are all above 232. */
export function clearPaper(rgba: Uint8ClampedArray): void {
  for (let i = 0; i < rgba.length; i += 4) {
    if (rgba[i] > PAPER_LEVEL && rgba[i + 1] > PAPER_LEVEL && rgba[i + 2] > PAPER_LEVEL) rgba[i + 3] = 0;
  }
}

/** Where a picture goes in the pad: 0.92 of the largest size that fits, centred. */
export function fitInPad(width: number, height: number): { x: number; y: number; width: number; height: number } {
  const scale = FIT_SHARE * Math.min(PAD_SIZE.width / width, PAD_SIZE.height / height);
  const w = width * scale;
  const h = height * scale;
  return { x: (PAD_SIZE.width - w) / 2, y: (PAD_SIZE.height - h) / 2, width: w, height: h };
}

/**
 * A photo or scan of a signature as a PNG data URL with its paper transparent. Rejects when
 * the file cannot be decoded.
 */
export async function cleanSignatureImage(file: Blob, kit: PictureKit): Promise<string> {
  const picture = await kit.decode(file);
  try {
    const size = cleanSize(picture.width, picture.height);
    const surface = kit.surface(size.width, size.height);
    const context = surface.getContext("2d");
    if (!context) throw new Error("No drawing surface for the signature.");
    context.drawImage(picture.image as never, 0, 0, size.width, size.height);
    const pixels = context.getImageData(0, 0, size.width, size.height);
    clearPaper(pixels.data);
    context.putImageData(pixels as never, 0, 0);
    return surface.toDataURL("image/png");
  } finally {
    picture.close();
  }
}

/** The web view's own decoder and canvas. */
export const browserPictureKit: PictureKit = {
  async decode(file) {
    const bitmap = await createImageBitmap(file);
    return { width: bitmap.width, height: bitmap.height, image: bitmap, close: () => bitmap.close() };
  },
  surface(width, height) {
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    return canvas as unknown as Surface;
  },
};
