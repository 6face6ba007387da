import { createCanvas, loadImage } from "@napi-rs/canvas";
import { describe, expect, test } from "vitest";
import { decodePixels } from "../../../engine/testing/images";
import { makePng } from "../../testing/makePng";
import { cleanSignatureImage, cleanSize, fitInPad, type PictureKit } from "./signaturePicture";

/** The same steps on a canvas library instead of the web view's canvas. */
const nodeKit: PictureKit = {
  async decode(file) {
    const image = await loadImage(Buffer.from(await file.arrayBuffer()));
    return { width: image.width, height: image.height, image, close: () => undefined };
  },
  surface: (width, height) => createCanvas(width, height) as never,
};

const pngFile = (png: Uint8Array) => new Blob([png.slice()], { type: "image/png" });

describe("cleaning a photo of a signature", () => {
  test("paper above 232 in every channel turns transparent; ink, and paper at 232, stays", async () => {
    // Four columns: white paper, paper at 233, a pixel with one channel at 232, dark ink.
    const columns: [number, number, number][] = [
      [255, 255, 255],
      [233, 233, 233],
      [250, 232, 250],
      [20, 20, 30],
    ];
    const cleaned = await cleanSignatureImage(pngFile(makePng(4, 1, (x) => [...columns[x], 255])), nodeKit);
    const { data } = await decodePixels(cleaned);
    expect([data[3], data[7], data[11], data[15]]).toEqual([0, 0, 255, 255]);
    expect([data[12], data[13], data[14]]).toEqual([20, 20, 30]);
  });

  test.each<[number, number, { width: number; height: number }]>([
    [1800, 600, { width: 900, height: 300 }],
    [600, 200, { width: 600, height: 200 }],
    [12000, 9000, { width: 900, height: 675 }],
    [5000, 1, { width: 900, height: 1 }],
  ])("a picture %i × %i is cleaned at %o", (width, height, size) => {
    expect(cleanSize(width, height)).toEqual(size);
  });

  test("a picture 1800 pixels wide comes back 900 wide", async () => {
    const cleaned = await cleanSignatureImage(pngFile(makePng(1800, 60, (x) => (x < 900 ? [0, 0, 0, 255] : [255, 255, 255, 255]))), nodeKit);
    const { width, height, data } = await decodePixels(cleaned);
    expect([width, height]).toEqual([900, 30]);
    // The left half is ink, the right half paper.
    expect([data[3], data[4 * 899 + 3]]).toEqual([255, 0]);
  });

  test.each<[string, Uint8Array]>([
    ["an empty file", new Uint8Array()],
    ["a file that is not a picture", new TextEncoder().encode("%PDF-1.7 not a picture")],
  ])("%s is refused", async (_name, bytes) => {
    await expect(cleanSignatureImage(new Blob([bytes.slice()]), nodeKit)).rejects.toThrow();
  });
});

describe("fitting a picture into the 520 × 200 pad", () => {
  test.each<[string, number, number, { x: number; y: number; width: number; height: number }]>([
    ["a wide picture by its width", 1040, 200, { x: 20.8, y: 54, width: 478.4, height: 92 }],
    ["a tall, narrow picture by its height, centred across", 100, 400, { x: 237, y: 8, width: 46, height: 184 }],
    ["a picture of the pad's own shape", 520, 200, { x: 20.8, y: 8, width: 478.4, height: 184 }],
  ])("%s", (_name, width, height, expected) => {
    const place = fitInPad(width, height);
    for (const key of ["x", "y", "width", "height"] as const) expect(place[key]).toBeCloseTo(expected[key], 9);
  });
});
