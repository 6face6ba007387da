import { readFile } from "node:fs/promises";
import { PDFDocument } from "pdf-lib";
import { describe, expect, it } from "vitest";
import { corpusFilePath } from "../../engine/testing/corpus";
import {
  availableWidth,
  layoutColumn,
  nearestPage,
  pageDisplayHeight,
  pageDisplayWidth,
  pagesNear,
} from "./page-layout";


/** Page sizes in points as displayed, rotation applied: what the renderer reports. */
async function displayedSizes(file: string) {
  const doc = await PDFDocument.load(await readFile(corpusFilePath(file)), { ignoreEncryption: true });
  return doc.getPages().map((page) => {
    const { width, height } = page.getSize();
    const quarterTurn = page.getRotation().angle % 180 !== 0;
    return quarterTurn ? { wPt: height, hPt: width } : { wPt: width, hPt: height };
  });
}

describe("page size", () => {
  it.each([
    ["unmeasured viewer", null, 800],
    ["measured viewer", 1056, 1000],
    ["viewer narrower than its inset", 40, 0],
  ])("%s: available width", (_, inner, expected) => {
    expect(availableWidth(inner)).toBe(expected);
  });

  it("keeps pages at least 240 pixels wide at 25 % in a narrow window", () => {
    expect(pageDisplayWidth(availableWidth(400), 0.25)).toBe(240);
    expect(pageDisplayWidth(availableWidth(1056), 0.25)).toBe(250);
  });

  it("gives a page without a usable size a square box instead of NaN", () => {
    expect(pageDisplayHeight(300, { wPt: 0, hPt: 792 })).toBe(300);
  });

  it("shows portrait and landscape pages of a real file with one width and their own heights", async () => {
    const sizes = await displayedSizes("rotation.pdf"); // page 2 carries /Rotate 90
    const { boxes, height } = layoutColumn(sizes, 612);
    expect(boxes.map((b) => b.width)).toEqual([612, 612]);
    expect(boxes[0]!.height).toBeCloseTo(792);
    expect(boxes[1]!.height).toBeCloseTo((612 * 612) / 792);
    expect(boxes[1]!.top).toBeCloseTo(32 + 792 + 20);
    expect(height).toBeCloseTo(32 + 792 + 20 + (612 * 612) / 792 + 32);
  });
});

describe("current page", () => {
  const tops = [32, 852, 1672];
  it.each([
    [0, 0],
    [441, 0],
    [443, 1],
    [1672, 2],
    [99999, 2],
  ])("scroll offset %d makes page %d current", (scrollTop, page) => {
    expect(nearestPage(tops, scrollTop)).toBe(page);
  });

  it("prefers the earlier page on a tie and answers -1 without pages", () => {
    expect(nearestPage([0, 100], 50)).toBe(0);
    expect(nearestPage([], 50)).toBe(-1);
  });
});

describe("pages near the view", () => {
  const { boxes } = layoutColumn(Array.from({ length: 20 }, () => ({ wPt: 100, hPt: 100 })), 780);
  // Boxes 780 high, 20 apart: page i starts at 32 + 800 i.

  it("draws the first pages and those within 600 pixels below at the start", () => {
    expect(pagesNear(boxes, 0, 700)).toEqual([0, 1]);
  });

  it("includes pages within 600 pixels above the view", () => {
    expect(pagesNear(boxes, 8032, 700)).toEqual([9, 10, 11]);
  });

  it("counts a box that just touches the widened edge", () => {
    const touching = boxes[2]!.top - 700 - 600;
    expect(pagesNear(boxes, touching, 700)).toContain(2);
    expect(pagesNear(boxes, touching - 1, 700)).not.toContain(2);
  });
});
