import { asPdfOperation } from "../shared/errors";
import { createPdf, savePdf } from "../shared/loadPdf";
import type { PictureCodec, Raster } from "./pictureCodec";
import { checkPicture, fileBytes } from "./readPicture";

export type ScanLook = "bw" | "grey" | "colour";
export type ScanPageSize = "a4" | "match";

/** A cleaned-up photo, encoded. */
export interface ScanImage {
  bytes: Uint8Array;
  width: number;
  height: number;
  type: "image/jpeg" | "image/png";
}

export const SCAN_MAX_SIDE = 2000;
export const A4_PORTRAIT: [number, number] = [595.28, 841.89];
export const PAGE_MARGIN = 18;

/** The photo's size before any pixel work: at most 2000 pixels on its longer side. */
export function scanSize(width: number, height: number): { width: number; height: number } {
  const longer = Math.max(width, height);
  if (longer <= SCAN_MAX_SIDE) return { width, height };
  const scale = SCAN_MAX_SIDE / longer;
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

/** Luminance of each RGBA pixel, truncated to 0..255. */
export function luminance(raster: Raster): Uint8Array {
  const { data } = raster;
  const out = new Uint8Array(raster.width * raster.height);
  for (let i = 0; i < out.length; i++) {
    out[i] = Math.trunc(0.299 * data[i * 4]! + 0.587 * data[i * 4 + 1]! + 0.114 * data[i * 4 + 2]!);
  }
  return out;
}

/** Half the local window of the threshold: a sixteenth of the width, at least 16, halved. */
export function thresholdHalfWindow(width: number): number {
  return Math.max(16, Math.floor(width / 16)) >> 1;
}

/**
 * Black and white by a local-mean threshold over an integral image (Bradley–Roth): a pixel is
 * black when it is at least 15 % darker than the mean of the window around it. The time is
 * proportional to the pixel count whatever the window size.
 */
export function adaptiveThreshold(lum: Uint8Array, out: Uint8ClampedArray, width: number, height: number): void {
  const stride = width + 1;
  const sums = new Float64Array(stride * (height + 1));
  for (let y = 0; y < height; y++) {
    let row = 0;
    for (let x = 0; x < width; x++) {
      row += lum[y * width + x]!;
      sums[(y + 1) * stride + x + 1] = sums[y * stride + x + 1]! + row;
    }
  }
  const half = thresholdHalfWindow(width);
  for (let y = 0; y < height; y++) {
    const y0 = Math.max(0, y - half);
    const y1 = Math.min(height - 1, y + half);
    for (let x = 0; x < width; x++) {
      const x0 = Math.max(0, x - half);
      const x1 = Math.min(width - 1, x + half);
      const count = (x1 - x0 + 1) * (y1 - y0 + 1);
      const sum = sums[(y1 + 1) * stride + x1 + 1]! - sums[y0 * stride + x1 + 1]! - sums[(y1 + 1) * stride + x0]! + sums[y0 * stride + x0]!;
      const value = lum[y * width + x]! <= (sum / count) * (1 - 0.15) ? 0 : 255;
      const at = (y * width + x) * 4;
      out[at] = value;
      out[at + 1] = value;
      out[at + 2] = value;
      out[at + 3] = 255;
    }
  }
}

/**
 * One photographed page made crisp: turned upright, at most 2000 pixels on its longer side, and
 * in colour (JPEG), in grey (JPEG) or in pure black and white (PNG).
 */
export async function cleanUpScan(file: File, look: ScanLook, codec: PictureCodec): Promise<ScanImage> {
  const picture = checkPicture(file.name, await fileBytes(file));
  const { width, height } = scanSize(picture.width, picture.height);
  const drawn = await codec.draw(
    { bytes: picture.bytes, type: picture.header.type },
    { width, height, orientation: picture.orientation, background: "#fff" },
  );
  try {
    if (look === "colour") return { bytes: await drawn.encode("image/jpeg", 0.82), width, height, type: "image/jpeg" };
    const raster = drawn.pixels();
    const lum = luminance(raster);
    if (look === "grey") {
      for (let i = 0; i < lum.length; i++) raster.data.fill(lum[i]!, i * 4, i * 4 + 3);
      drawn.putPixels(raster);
      return { bytes: await drawn.encode("image/jpeg", 0.85), width, height, type: "image/jpeg" };
    }
    adaptiveThreshold(lum, raster.data, width, height);
    drawn.putPixels(raster);
    return { bytes: await drawn.encode("image/png"), width, height, type: "image/png" };
  } finally {
    drawn.release();
  }
}

/** Where a scan goes on its page: the page size, and the picture's place and size on it. */
export function scanPlacement(width: number, height: number, pageSize: ScanPageSize) {
  if (pageSize === "match") return { page: [width, height] as [number, number], x: 0, y: 0, width, height };
  const [short, long] = A4_PORTRAIT;
  const page: [number, number] = width > height ? [long, short] : [short, long];
  const scale = Math.min((page[0] - 2 * PAGE_MARGIN) / width, (page[1] - 2 * PAGE_MARGIN) / height);
  const drawnWidth = width * scale;
  const drawnHeight = height * scale;
  return { page, x: (page[0] - drawnWidth) / 2, y: (page[1] - drawnHeight) / 2, width: drawnWidth, height: drawnHeight };
}

export async function scanImagesToPdf(
  images: readonly ScanImage[],
  pageSize: ScanPageSize,
  onProgress?: (done: number, total: number) => void,
): Promise<Uint8Array> {
  const doc = await createPdf();
  for (const [index, image] of images.entries()) {
    const embedded = await asPdfOperation("Scan to PDF", () => (image.type === "image/png" ? doc.embedPng(image.bytes) : doc.embedJpg(image.bytes)));
    const place = scanPlacement(image.width, image.height, pageSize);
    doc.addPage(place.page).drawImage(embedded, { x: place.x, y: place.y, width: place.width, height: place.height });
    onProgress?.(index + 1, images.length);
  }
  return asPdfOperation("Scan to PDF", () => savePdf(doc));
}

/** The whole run: photos cleaned one after another, so only one decoded photo is alive at a time. */
export async function scanToPdf(files: readonly File[], look: ScanLook, pageSize: ScanPageSize, codec: PictureCodec): Promise<Uint8Array> {
  const images: ScanImage[] = [];
  for (const file of files) images.push(await cleanUpScan(file, look, codec));
  return scanImagesToPdf(images, pageSize);
}
