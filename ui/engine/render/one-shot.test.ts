import { PDFDocument, rgb } from "pdf-lib";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { corpusBytes } from "../testing/corpus";
import { decodePixels, pngSize } from "../testing/images";
import { useNodePdfLibrary } from "../testing/node-library";
import { findPageContentBounds } from "./content-bounds";
import { renderFileThumbnail } from "./file-thumbnail";
import { renderAllPages } from "./render-all-pages";

beforeEach(() => {
  useNodePdfLibrary();
});

afterEach(() => {
  useNodePdfLibrary();
});

/** A 300 × 400 pt document: one page per entry, each with the listed rectangles (top-left based). */
async function pagesWithRects(pages: { x: number; y: number; w: number; h: number; grey: number }[][]): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  for (const rects of pages) {
    const page = doc.addPage([300, 400]);
    for (const { x, y, w, h, grey } of rects) {
      page.drawRectangle({ x, y: 400 - y - h, width: w, height: h, color: rgb(grey / 255, grey / 255, grey / 255) });
    }
  }
  return doc.save();
}

describe("renderAllPages", () => {
  it("draws every page at the width, each with its own height", async () => {
    const images = await renderAllPages(corpusBytes("rotation.pdf"), 100);
    expect(images).toHaveLength(2);
    for (const image of images) {
      expect(pngSize(image.dataUrl)).toEqual({ width: image.wPx, height: image.hPx });
      expect(image.wPx).toBe(100);
      expect(image.hPx).toBe(Math.ceil((100 * image.hPt) / image.wPt));
    }
    expect(images[0].hPx > 100).not.toBe(images[1].hPx > 100);
  });

  it("fails with the canvas sentence when no canvas can be made", async () => {
    useNodePdfLibrary({ canvas: false });
    await expect(renderAllPages(corpusBytes("rotation.pdf"), 100)).rejects.toThrow("Canvas is not supported in this browser.");
  });
});

describe("renderFileThumbnail", () => {
  it("gives a JPEG of the first page and the page count", async () => {
    const thumbnail = await renderFileThumbnail(corpusBytes("tracemonkey.pdf"), 300, 4000);
    expect(thumbnail?.pageCount).toBe(14);
    expect(thumbnail?.dataUrl.startsWith("data:image/jpeg;base64,")).toBe(true);
    const pixels = await decodePixels(thumbnail!.dataUrl);
    expect([pixels.width, pixels.height]).toEqual([300, Math.ceil((300 * 792) / 612)]);
  });

  it.each([
    ["a password-protected file", () => corpusBytes("issue6010_1.pdf"), 4000],
    ["an empty file", () => new Uint8Array(), 4000],
    ["an HTML page", () => corpusBytes("not_a_pdf.pdf"), 4000],
    ["a file slower than the time-out", () => corpusBytes("tracemonkey_2000pages.pdf"), 1],
  ])("gives nothing for %s", async (_, bytes, timeout) => {
    await expect(renderFileThumbnail(bytes(), 300, timeout)).resolves.toBeNull();
  });

  it("gives nothing without a canvas", async () => {
    useNodePdfLibrary({ canvas: false });
    await expect(renderFileThumbnail(corpusBytes("tracemonkey.pdf"), 300, 4000)).resolves.toBeNull();
  });
});

describe("findPageContentBounds", () => {
  it("finds one dark pixel, a rectangle, and nothing on blank or near-white pages", async () => {
    const bytes = await pagesWithRects([
      [],
      [{ x: 100, y: 50, w: 1, h: 1, grey: 0 }],
      [{ x: 30, y: 40, w: 120, h: 200, grey: 244 }],
      [{ x: 30, y: 40, w: 120, h: 200, grey: 245 }],
    ]);
    const bounds = await findPageContentBounds(bytes);
    expect(bounds).toHaveLength(4);
    expect(bounds[0]).toBeNull();
    expect(bounds[1]).toEqual({ nx: 100 / 300, ny: 50 / 400, nw: 1 / 300, nh: 1 / 400 });
    expect(bounds[2]).toEqual({ nx: 30 / 300, ny: 40 / 400, nw: 120 / 300, nh: 200 / 400 });
    expect(bounds[3]).toBeNull();
  });

  it("measures real pages", async () => {
    const bounds = await findPageContentBounds(corpusBytes("tracemonkey.pdf"));
    expect(bounds).toHaveLength(14);
    for (const rect of bounds) {
      expect(rect).not.toBeNull();
      expect(rect!.nx).toBeGreaterThan(0.05);
      expect(rect!.nx + rect!.nw).toBeLessThan(0.95);
    }
  });

  it("records nothing for pages when no canvas can be made", async () => {
    useNodePdfLibrary({ canvas: false });
    await expect(findPageContentBounds(corpusBytes("rotation.pdf"))).resolves.toEqual([null, null]);
  });

  it("passes a load failure on", async () => {
    await expect(findPageContentBounds(corpusBytes("zero_bytes.pdf"))).rejects.toThrow();
  });
});
