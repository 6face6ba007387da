import { PDFDocument, StandardFonts } from "pdf-lib";
import { beforeAll, describe, expect, test } from "vitest";
import { placeBatesNumber, placeWatermark, type MeasureText } from "./placement";

let helvetica: MeasureText;
beforeAll(async () => {
  const font = await (await PDFDocument.create()).embedFont(StandardFonts.Helvetica);
  helvetica = (text, size) => font.widthOfTextAtSize(text, size);
});

describe("Bates size and margin", () => {
  test.each([
    { width: 200, height: 100, size: 9, margin: 12.6 },
    { width: 612, height: 792, size: 12, margin: 16.8 },
    { width: 1000, height: 1225, size: 20, margin: 28 },
    { width: 625, height: 700, size: 13, margin: 18.2 },
  ])("a $width × $height page gives size $size and margin $margin", ({ width, height, size, margin }) => {
    const placed = placeBatesNumber("ABC000001", { width, height }, helvetica);
    expect(placed.size).toBe(size);
    expect(placed.y).toBeCloseTo(margin, 10);
    expect(placed.x + helvetica("ABC000001", size)).toBeCloseTo(width - margin, 10);
  });
});

describe("watermark size", () => {
  test("a short text on a letter page is drawn at 48 with its midpoint on the centre", () => {
    const placed = placeWatermark("CONFIDENTIAL", { width: 612, height: 792 }, helvetica);
    expect(placed.size).toBe(48);
    const half = helvetica("CONFIDENTIAL", 48) / 2;
    expect(placed.x + half * Math.SQRT1_2).toBeCloseTo(306, 10);
    expect(placed.y + half * Math.SQRT1_2).toBeCloseTo(396, 10);
  });

  test("a text too wide for the diagonal shrinks until it fits", () => {
    const text = "Internal draft not for circulation";
    const placed = placeWatermark(text, { width: 300, height: 300 }, helvetica);
    const limit = 0.9 * Math.hypot(300, 300);
    expect(placed.size).toBeLessThan(48);
    expect(helvetica(text, placed.size)).toBeLessThanOrEqual(limit);
    expect(helvetica(text, placed.size + 1)).toBeGreaterThan(limit);
  });

  test("a very long text on a small page stops at 10 even when still too wide", () => {
    const text = "A very long watermark text that cannot possibly fit across this tiny page";
    const placed = placeWatermark(text, { width: 100, height: 100 }, helvetica);
    expect(placed.size).toBe(10);
    expect(helvetica(text, 10)).toBeGreaterThan(0.9 * Math.hypot(100, 100));
  });
});
