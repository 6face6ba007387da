import "../testing/quietPdfLib";
import { decodePDFRawStream, PDFArray, PDFDocument, PDFName, PDFNumber, PDFRawStream } from "pdf-lib";
import { describe, expect, test } from "vitest";
import type { NormRect } from "../../engine";
import { PdfOperationError } from "../shared/errors";
import { drawnText } from "../testing/pdfjsText";
import { makePdf } from "../testing/makePdf";
import { evenMarginRect } from "./cropGeometry";
import { cropPages } from "./cropPages";

const A4: [number, number] = [595.28, 841.89];

/** The crop box each page stores in the saved file, as [x0, y0, x1, y1]. */
async function savedCropBoxes(bytes: Uint8Array): Promise<(number[] | null)[]> {
  const doc = await PDFDocument.load(bytes);
  return doc.getPages().map((page) => {
    const box = page.node.lookupMaybe(PDFName.of("CropBox"), PDFArray);
    return box ? box.asArray().map((n) => (n as PDFNumber).asNumber()) : null;
  });
}

/** Each page's decoded content stream, as text. */
async function pageContents(bytes: Uint8Array): Promise<string[]> {
  const doc = await PDFDocument.load(bytes);
  return doc.getPages().map((page) => {
    const contents = page.node.Contents();
    const parts = contents instanceof PDFArray ? contents.asArray().map((ref) => doc.context.lookup(ref)) : [contents];
    return parts
      .filter((part): part is PDFRawStream => part instanceof PDFRawStream)
      .map((part) => new TextDecoder("latin1").decode(decodePDFRawStream(part).decode()))
      .join("\n");
  });
}

async function savedMediaBoxes(bytes: Uint8Array): Promise<number[][]> {
  const doc = await PDFDocument.load(bytes);
  return doc.getPages().map((page) => page.node.MediaBox().asArray().map((n) => (n as PDFNumber).asNumber()));
}

const rect = (nx: number, ny: number, nw: number, nh: number): NormRect => ({ nx, ny, nw, nh });

describe("crop boxes on saved bytes", () => {
  // A 200 × 100 page; the rectangle is drawn on the page as displayed.
  const off = rect(0.1, 0.2, 0.5, 0.5);
  test.each([
    { name: "unrotated A4, 10 % margins", size: A4, rotate: 0, crops: [evenMarginRect(10)], box: [59.528, 84.189, 535.752, 757.701] },
    { name: "rotation 0", size: [200, 100], rotate: 0, crops: [off], box: [20, 30, 120, 80] },
    { name: "rotation 90: displayed left/right go to the bottom/top", size: [200, 100], rotate: 90, crops: [off], box: [40, 10, 140, 60] },
    { name: "rotation 180", size: [200, 100], rotate: 180, crops: [off], box: [80, 20, 180, 70] },
    { name: "rotation 270", size: [200, 100], rotate: 270, crops: [off], box: [60, 40, 160, 90] },
    { name: "rotation −90 counts as 270", size: [200, 100], rotate: -90, crops: [off], box: [60, 40, 160, 90] },
    { name: "twice with 10 % margins keeps 64 % of the width", size: [200, 100], rotate: 0, crops: [evenMarginRect(10), evenMarginRect(10)], box: [36, 18, 164, 82] },
    { name: "twice on a turned page narrows the first crop", size: [200, 100], rotate: 90, crops: [rect(0, 0, 0.5, 1), rect(0, 0, 1, 0.5)], box: [0, 0, 100, 50] },
    { name: "a padded trim reaching past the page is clamped", size: [200, 100], rotate: 0, crops: [rect(0.5, 0.5, 0.8, 0.8)], box: [100, 0, 200, 50] },
  ])("$name", async ({ size, rotate, crops, box }) => {
    let bytes = await makePdf([{ size: size as [number, number], rotate }]);
    for (const crop of crops) bytes = await cropPages(bytes, () => crop);
    const [saved] = await savedCropBoxes(bytes);
    expect(saved).not.toBeNull();
    saved!.forEach((value, i) => expect(value).toBeCloseTo(box[i]!, 3));
    // Lossless: the media box and the drawing stay as they were.
    expect((await savedMediaBoxes(bytes))[0]).toEqual([0, 0, ...size]);
    const [drawing] = await pageContents(bytes);
    expect(drawing).toContain(" Tj");
    expect([drawing]).toEqual(await pageContents(await makePdf([{ size: size as [number, number], rotate }])));
  });

  test.each([
    { name: "no rectangle", crop: null },
    { name: "the whole page", crop: rect(0.0005, 0, 1, 0.9995) },
    { name: "too narrow", crop: rect(0.4, 0.1, 0.019, 0.5) },
    { name: "too low", crop: rect(0.1, 0.4, 0.5, 0.01) },
  ])("$name leaves the page untouched", async ({ crop }) => {
    const bytes = await cropPages(await makePdf([{ size: [200, 100] }]), () => crop);
    expect(await savedCropBoxes(bytes)).toEqual([null]);
  });

  test("text inside the kept area is still found", async () => {
    const bytes = await cropPages(await makePdf([{ size: [200, 100] }]), () => rect(0, 0.2, 0.6, 0.8));
    expect((await drawnText(bytes))[0]!.map((t) => t.str).join("")).toBe("page 1");
  });

  test("each page takes its own rectangle, or none", async () => {
    const bytes = await cropPages(await makePdf([{ size: [200, 100] }, { size: [200, 100] }]), (index) => (index === 1 ? rect(0, 0, 0.5, 0.5) : null));
    expect(await savedCropBoxes(bytes)).toEqual([null, [0, 50, 100, 100]]);
  });

  test.each([
    { name: "not a PDF", bytes: new TextEncoder().encode("hello, not a pdf") },
    { name: "empty", bytes: new Uint8Array() },
  ])("$name is refused with an operation error", async ({ bytes }) => {
    await expect(cropPages(bytes, () => evenMarginRect(10))).rejects.toBeInstanceOf(PdfOperationError);
  });
});
