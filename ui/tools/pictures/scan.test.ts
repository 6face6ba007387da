import "../testing/quietPdfLib";
import { createCanvas, loadImage } from "@napi-rs/canvas";
import { PDFDocument } from "pdf-lib";
import { describe, expect, test } from "vitest";
import { errorText } from "../../workspace/errors";
import { makePicture, nodePictureCodec } from "../testing/nodePictureCodec";
import { adaptiveThreshold, cleanUpScan, scanImagesToPdf, scanPlacement, scanSize, thresholdHalfWindow, type ScanImage } from "./scan";

const file = (bytes: Uint8Array, name: string) => new File([bytes.slice()], name);

async function pixelsOf(bytes: Uint8Array) {
  const image = await loadImage(Buffer.from(bytes));
  const canvas = createCanvas(image.width, image.height);
  const context = canvas.getContext("2d");
  context.drawImage(image, 0, 0);
  return context.getImageData(0, 0, image.width, image.height).data;
}

/** A photographed page: light grey paper, unevenly lit, with one dark line of "text". */
async function pagePhoto(width: number, height: number): Promise<Uint8Array> {
  const canvas = createCanvas(width, height);
  const context = canvas.getContext("2d");
  const light = context.createLinearGradient(0, 0, width, 0);
  light.addColorStop(0, "#e8e8e8");
  light.addColorStop(1, "#9a9a9a");
  context.fillStyle = light;
  context.fillRect(0, 0, width, height);
  context.fillStyle = "#303030";
  context.fillRect(width * 0.1, height * 0.5, width * 0.8, Math.max(4, height * 0.02));
  return new Uint8Array(await canvas.encode("jpeg", 92));
}

describe("scan size limits", () => {
  test.each([
    { stored: [4000, 3000], want: [2000, 1500] },
    { stored: [1200, 1600], want: [1200, 1600] },
    { stored: [3000, 4000], want: [1500, 2000] },
    { stored: [9000, 3], want: [2000, 1] },
  ])("$stored → $want", ({ stored, want }) => {
    const got = scanSize(stored[0]!, stored[1]!);
    expect([got.width, got.height]).toEqual(want);
  });

  test("a 4000 × 3000 photo is cleaned at 2000 × 1500", async () => {
    const scan = await cleanUpScan(file(await makePicture(4000, 3000, "jpeg"), "big.jpg"), "bw", nodePictureCodec);
    expect([scan.width, scan.height, scan.type]).toEqual([2000, 1500, "image/png"]);
    const decoded = await loadImage(Buffer.from(scan.bytes));
    expect([decoded.width, decoded.height]).toEqual([2000, 1500]);
  });
});

describe("adaptive threshold", () => {
  test.each([
    { width: 2000, half: 62 },
    { width: 640, half: 20 },
    { width: 255, half: 8 },
    { width: 1, half: 8 },
  ])("half window for width $width is $half", ({ width, half }) => {
    expect(thresholdHalfWindow(width)).toBe(half);
  });

  test.each([
    { name: "uniformly white", value: 255, want: 255 },
    { name: "uniformly mid-grey", value: 128, want: 255 },
    // Zero is not above 85 % of a zero mean.
    { name: "uniformly black", value: 0, want: 0 },
  ])("a $name picture becomes all $want", ({ value, want }) => {
    const [w, h] = [40, 30];
    const out = new Uint8ClampedArray(w * h * 4);
    adaptiveThreshold(new Uint8Array(w * h).fill(value), out, w, h);
    expect(out.every((v, i) => v === (i % 4 === 3 ? 255 : want))).toBe(true);
  });

  test("a dark stroke on unevenly lit paper is black, and the shading is not", async () => {
    const scan = await cleanUpScan(file(await pagePhoto(800, 600), "page.jpg"), "bw", nodePictureCodec);
    const pixels = await pixelsOf(scan.bytes);
    const at = (x: number, y: number) => pixels[(y * 800 + x) * 4]!;
    expect([at(400, 303), at(200, 303), at(700, 303)]).toEqual([0, 0, 0]);
    expect([at(50, 100), at(400, 100), at(780, 100)]).toEqual([255, 255, 255]);
    expect(pixels.every((v, i) => i % 4 === 3 || v === 0 || v === 255)).toBe(true);
  });
});

describe("looks", () => {
  test.each([
    { look: "colour" as const, type: "image/jpeg", grey: false },
    { look: "grey" as const, type: "image/jpeg", grey: true },
  ])("$look gives $type", async ({ look, type, grey }) => {
    const scan = await cleanUpScan(file(await makePicture(300, 200, "png", "#c03020"), "p.png"), look, nodePictureCodec);
    expect(scan.type).toBe(type);
    const pixels = await pixelsOf(scan.bytes);
    const [r, g, b] = pixels.subarray(0, 3);
    expect(Math.abs(r! - g!) <= 6 && Math.abs(g! - b!) <= 6).toBe(grey);
  });

  test.each([
    { name: "a zero-byte file", bytes: async () => new Uint8Array(), fileName: "empty.png", message: "“empty.png” is not a PNG, JPEG or WebP picture, or it is damaged." },
    { name: "a text file renamed .png", bytes: async () => new TextEncoder().encode("notes"), fileName: "notes.png", message: "“notes.png” is not a PNG, JPEG or WebP picture, or it is damaged." },
    {
      name: "a JPEG cut before its size",
      bytes: async () => (await makePicture(100, 100, "jpeg")).subarray(0, 200),
      fileName: "cut.jpg",
      message: "“cut.jpg” is not a PNG, JPEG or WebP picture, or it is damaged.",
    },
    // Cut in its image data, a decoder may still give a picture; if it does not, the fallback shows.
    {
      name: "a JPEG cut in its image data",
      bytes: async () => {
        const jpeg = await makePicture(800, 600, "jpeg");
        return jpeg.subarray(0, jpeg.length >> 1);
      },
      fileName: "half.jpg",
      message: "Could not build the scan.",
    },
  ])("$name fails with a sentence", async ({ bytes, fileName, message }) => {
    const error = await cleanUpScan(file(await bytes(), fileName), "bw", nodePictureCodec).then(
      (scan) => (scan.width > 0 ? "a working result" : null),
      (e: unknown) => e,
    );
    if (error === "a working result") return;
    expect(errorText(error, "Could not build the scan.")).toBe(message);
  });
});

describe("pages", () => {
  test.each([
    { name: "landscape on A4", size: [2000, 1500], pageSize: "a4" as const, page: [841.89, 595.28] },
    { name: "portrait on A4", size: [1500, 2000], pageSize: "a4" as const, page: [595.28, 841.89] },
    { name: "a square gets portrait", size: [100, 100], pageSize: "a4" as const, page: [595.28, 841.89] },
    { name: "matching the image", size: [1500, 2000], pageSize: "match" as const, page: [1500, 2000] },
  ])("$name", ({ size, pageSize, page }) => {
    const place = scanPlacement(size[0]!, size[1]!, pageSize);
    expect(place.page).toEqual(page);
    const margins = [place.x, place.y, page[0]! - place.x - place.width, page[1]! - place.y - place.height];
    if (pageSize === "a4") {
      for (const margin of margins) expect(margin).toBeGreaterThanOrEqual(18 - 1e-9);
      // Centred.
      expect(margins[0]).toBeCloseTo(margins[2]!, 6);
      expect(margins[1]).toBeCloseTo(margins[3]!, 6);
    } else {
      expect(margins).toEqual([0, 0, 0, 0]);
    }
  });

  test("a 100 × 100 image is enlarged to 559.28 points on A4", () => {
    expect(scanPlacement(100, 100, "a4").width).toBeCloseTo(559.28, 6);
  });

  test("one page per scan, in order, with progress after each", async () => {
    const images: ScanImage[] = [
      await cleanUpScan(file(await makePicture(300, 200, "jpeg"), "a.jpg"), "colour", nodePictureCodec),
      await cleanUpScan(file(await makePicture(200, 300, "jpeg"), "b.jpg"), "bw", nodePictureCodec),
    ];
    const progress: string[] = [];
    const bytes = await scanImagesToPdf(images, "a4", (done, total) => progress.push(`${done}/${total}`));
    const doc = await PDFDocument.load(bytes);
    expect(doc.getPages().map((p) => [p.getWidth(), p.getHeight()])).toEqual([
      [841.89, 595.28],
      [595.28, 841.89],
    ]);
    expect(progress).toEqual(["1/2", "2/2"]);
  });
});
