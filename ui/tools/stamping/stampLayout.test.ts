import { PDFDocument, StandardFonts } from "pdf-lib";
import { beforeAll, describe, expect, test } from "vitest";
import type { MeasureText } from "./placement";
import { layoutStamp, stampLineBaseline, wrapStampText } from "./stampLayout";

/** One unit per character, whatever the size: makes the wrapping arithmetic visible. */
const perChar: MeasureText = (text) => [...text].length;

describe("wrapStampText", () => {
  test.each([
    { text: "AA BB CC", max: 5, lines: ["AA BB", "CC"] },
    { text: "AA   BB\tCC", max: 8, lines: ["AA BB CC"] },
    { text: "ABCDEFGHIJKL", max: 5, lines: ["ABCDE", "FGHIJ", "KL"] },
    { text: "AB ABCDEFGH CD", max: 5, lines: ["AB", "ABCDE", "FGH", "CD"] },
    { text: "ABC", max: 0, lines: ["A", "B", "C"] },
    { text: "   ", max: 5, lines: ["   "] },
  ])("$text within $max gives $lines", ({ text, max, lines }) => {
    expect(wrapStampText(text, 10, max, perChar)).toEqual(lines);
  });
});

describe("layoutStamp with Helvetica-Bold metrics", () => {
  let bold: MeasureText;
  beforeAll(async () => {
    const font = await (await PDFDocument.create()).embedFont(StandardFonts.HelveticaBold);
    bold = (text, size) => font.widthOfTextAtSize(text, size);
  });

  test("a short text on a letter page: one line at the base size, box one size from the top right corner", () => {
    const layout = layoutStamp("confidential", { width: 612, height: 792 }, bold);
    expect(layout).toMatchObject({ lines: ["CONFIDENTIAL"], size: 17, padX: 8.5, lineH: 21.25 });
    expect(layout.padY).toBeCloseTo(5.95, 10);
    expect(layout.boxH).toBeCloseTo(28.9, 10);
    expect(layout.x + layout.boxW).toBeCloseTo(595, 10);
    expect(layout.y).toBeCloseTo(746.1, 10);
    expect(stampLineBaseline(layout, 0)).toBeCloseTo(755.45, 10);
  });

  test("a long text on a small page shrinks to 8 and wraps inside half the page", () => {
    const text = "This document is strictly private and confidential";
    const layout = layoutStamp(text, { width: 200, height: 200 }, bold);
    expect(layout.size).toBe(8);
    expect(layout.lines.length).toBeGreaterThan(1);
    expect(layout.lines.join(" ")).toBe(text.toUpperCase());
    for (const line of layout.lines) expect(bold(line, 8)).toBeLessThanOrEqual(100 - 8);
    expect(layout.boxW).toBeLessThanOrEqual(100);
    expect(layout.boxH).toBeCloseTo(10 * layout.lines.length + 5.6 - 2, 10);
    expect(stampLineBaseline(layout, 1)).toBeCloseTo(stampLineBaseline(layout, 0) - 10, 10);
  });

  test("a single word too long for the box is broken between characters", () => {
    const word = "SUPERCALIFRAGILISTICEXPIALIDOCIOUSNESS";
    const layout = layoutStamp(word, { width: 200, height: 200 }, bold);
    expect(layout.lines.length).toBeGreaterThan(1);
    expect(layout.lines.join("")).toBe(word);
    for (const line of layout.lines) expect(bold(line, layout.size)).toBeLessThanOrEqual(100 - layout.size);
  });

  test.each([
    ["draft", "DRAFT"],
    ["   ", "CONFIDENTIAL"],
    ["  top secret  ", "TOP SECRET"],
  ])("%j is shown as %j", (text, shown) => {
    expect(layoutStamp(text, { width: 612, height: 792 }, bold).lines).toEqual([shown]);
  });

  test("on a page smaller than the box the corner keeps a margin of one size", () => {
    const layout = layoutStamp("x", { width: 20, height: 20 }, bold);
    expect(layout.x).toBe(layout.size);
    expect(layout.y).toBe(layout.size);
  });
});
