import "../testing/quietPdfLib";
import { PDFDocument, PDFName } from "pdf-lib";
import { describe, expect, test } from "vitest";
import { PdfOperationError } from "../shared/errors";
import { graphicsStateOpacity, pageContentOps, type ContentOp } from "../testing/contentOps";
import { corpusFile } from "../testing/corpus";
import { makePdf } from "../testing/makePdf";
import { drawnText, type DrawnText } from "../testing/pdfjsText";
import { drawBatesNumbers, drawPageNumbers, drawStamp, drawWatermark } from "./draw";

const letter = { size: [612, 792] as [number, number] };

/** The runs of each page whose text matches, read back with PDF.js. */
async function runsMatching(bytes: Uint8Array, pattern: RegExp): Promise<DrawnText[][]> {
  return (await drawnText(bytes)).map((page) => page.filter((run) => pattern.test(run.str)));
}

/** The operators this tool appended: everything after the last operator of the original content. */
async function lastPageOps(bytes: Uint8Array, pageIndex = 0): Promise<{ ops: ContentOp[]; doc: PDFDocument }> {
  const doc = await PDFDocument.load(bytes, { ignoreEncryption: true });
  return { ops: pageContentOps(doc.getPage(pageIndex)), doc };
}

describe("page numbers", () => {
  test("twelve pages read 1 / 12 to 12 / 12, centred, 18 points above the bottom edge", async () => {
    const sizes: [number, number][] = [[612, 792], [595, 842], [300, 200]];
    const source = await makePdf(Array.from({ length: 12 }, (_, i) => ({ size: sizes[i % 3] })));
    const pages = await runsMatching(await drawPageNumbers(source), /\//);
    pages.forEach((runs, i) => {
      expect(runs.map((r) => r.str)).toEqual([`${i + 1} / 12`]);
      const [run] = runs;
      expect(run.a).toBeCloseTo(10, 5);
      expect(run.y).toBeCloseTo(18, 5);
      expect(run.x + run.width / 2).toBeCloseTo(sizes[i % 3][0] / 2, 1);
    });
  });

  test("are grey, and on turned or shifted pages sit in the page's own space", async () => {
    // Page 4 of page_tree_inheritance has the media box [100 100 942 712] and /Rotate 270:
    // the mark is placed from the box's size alone (centred on 421, not 521) and turns
    // with the content. It then lies below the box, where PDF.js does not report text, so
    // its position is read from the content stream; its width is that of "1 / 8" on page
    // 1 as PDF.js measures it (Helvetica's digits all have the same width).
    const bytes = await drawPageNumbers(corpusFile("page_tree_inheritance.pdf"));
    const [[first]] = await runsMatching(bytes, /^1 \/ 8$/);
    const { ops } = await lastPageOps(bytes, 3);
    const textAt = ops.filter((op) => op.op === "Tm").at(-1)!.operands.map(Number);
    expect(textAt[5]).toBeCloseTo(18, 5);
    expect(textAt[4] + first.width / 2).toBeCloseTo(421, 1);
    expect(ops.some((op) => op.op === "rg" && op.operands.join(" ") === "0.3 0.3 0.3")).toBe(true);
  });
});

describe("Bates numbers", () => {
  test("ABC, 6 digits from 1 on three pages, right-aligned in the bottom right corner", async () => {
    const { bytes, next } = await drawBatesNumbers(await makePdf([letter, letter, letter]), { prefix: "ABC", digits: 6, start: 1 });
    expect(next).toBe(4);
    const pages = await runsMatching(bytes, /^ABC/);
    expect(pages.map((runs) => runs.map((r) => r.str))).toEqual([["ABC000001"], ["ABC000002"], ["ABC000003"]]);
    for (const [run] of pages) {
      expect(run.a).toBeCloseTo(12, 5);
      expect(run.y).toBeCloseTo(16.8, 5);
      expect(run.x + run.width).toBeCloseTo(612 - 16.8, 1);
    }
  });

  test("on a 200 × 100 page the size is 9 and the margin 12.6", async () => {
    const { bytes } = await drawBatesNumbers(await makePdf([{ size: [200, 100] }]), { prefix: "", digits: 6, start: 0 });
    const [[run]] = await runsMatching(bytes, /^\d+$/);
    expect(run.str).toBe("000000");
    expect(run.a).toBeCloseTo(9, 5);
    expect(run.y).toBeCloseTo(12.6, 5);
    expect(run.x + run.width).toBeCloseTo(200 - 12.6, 1);
  });

  test("numbers outgrow the digits without being cut", async () => {
    const { bytes, next } = await drawBatesNumbers(await makePdf([letter, letter]), { prefix: "", digits: 2, start: 99 });
    expect((await runsMatching(bytes, /^\d+$/)).map((runs) => runs[0].str)).toEqual(["99", "100"]);
    expect(next).toBe(101);
  });
});

describe("watermark", () => {
  test("is drawn at 45°, size 48 on a letter page, its baseline's midpoint on the centre, grey at 35 %", async () => {
    const bytes = await drawWatermark(await makePdf([letter]), "CONFIDENTIAL");
    const [[run]] = await runsMatching(bytes, /CONFIDENTIAL/);
    expect(Math.hypot(run.a, run.b)).toBeCloseTo(48, 5);
    expect((Math.atan2(run.b, run.a) * 180) / Math.PI).toBeCloseTo(45, 5);
    const { ops, doc } = await lastPageOps(bytes);
    // The advance is measured from the drawn font's widths by PDF.js, independently of the tool.
    const advance = run.width;
    expect(run.x + (advance / 2) * Math.SQRT1_2).toBeCloseTo(306, 0);
    expect(run.y + (advance / 2) * Math.SQRT1_2).toBeCloseTo(396, 0);
    const textStart = ops.findLastIndex((op) => op.op === "BT");
    const state = ops.slice(0, textStart).reverse().find((op) => op.op === "gs")!;
    expect(graphicsStateOpacity(doc.getPage(0), state.operands[0]).ca).toBeCloseTo(0.35, 5);
    expect(ops.some((op) => op.op === "rg" && op.operands.join(" ") === "0.6 0.6 0.6")).toBe(true);
  });

  test("a long text on a small page is drawn at size 10", async () => {
    const text = "A very long watermark text that cannot possibly fit across this tiny page";
    const [[run]] = await runsMatching(await drawWatermark(await makePdf([{ size: [100, 100] }]), text), /text/);
    expect(Math.hypot(run.a, run.b)).toBeCloseTo(10, 5);
  });
});

describe("stamp", () => {
  test("a red outlined box one font size from the top right corner, with the text inside", async () => {
    const bytes = await drawStamp(await makePdf([letter]), "confidential");
    const [[run]] = await runsMatching(bytes, /CONFIDENTIAL/);
    expect(run.a).toBeCloseTo(17, 5);
    expect(run.y).toBeCloseTo(755.45, 1);

    const { ops, doc } = await lastPageOps(bytes);
    const stroke = ops.findIndex((op) => op.op === "S");
    const box = ops.slice(ops.slice(0, stroke).findLastIndex((op) => op.op === "q"), stroke);
    // The path starts at 0, 0 after one or more cm; map that point back out through them, innermost first.
    const [x, y] = box
      .filter((op) => op.op === "cm")
      .map((op) => op.operands.map(Number))
      .reduceRight<[number, number]>(([px, py], [a, b, c, d, e, f]) => [a * px + c * py + e, b * px + d * py + f], [0, 0]);
    const corners = box.filter((op) => op.op === "l").map((op) => op.operands.map(Number));
    const [boxW, boxH] = corners[1];
    expect(x + boxW).toBeCloseTo(612 - 17, 5);
    expect(y + boxH).toBeCloseTo(792 - 17, 5);
    expect(boxH).toBeCloseTo(28.9, 5);
    expect(run.x).toBeCloseTo(x + 8.5, 1);
    expect(Number(box.filter((op) => op.op === "w").at(-1)!.operands[0])).toBeCloseTo(2.04, 5);
    expect(box.find((op) => op.op === "RG")!.operands.join(" ")).toBe("0.8 0.13 0.13");
    expect(box.some((op) => op.op === "f" || op.op === "B")).toBe(false);
    const state = box.filter((op) => op.op === "gs").at(-1)!;
    expect(graphicsStateOpacity(doc.getPage(0), state.operands[0]).CA).toBeCloseTo(0.9, 5);
  });

  test("a long text on a small page wraps onto several lines 1.25 sizes apart", async () => {
    const bytes = await drawStamp(await makePdf([{ size: [200, 200] }]), "This document is strictly private and confidential");
    const runs = (await drawnText(bytes))[0].filter((run) => run.str === run.str.toUpperCase() && run.str.length > 1);
    expect(runs.length).toBeGreaterThan(1);
    for (const run of runs) expect(run.a).toBeCloseTo(8, 5);
    for (let k = 1; k < runs.length; k++) expect(runs[k - 1].y - runs[k].y).toBeCloseTo(10, 3);
  });
});

describe("what stamping keeps and refuses", () => {
  test("the rest of the document is kept", async () => {
    const outline = await PDFDocument.load(await drawPageNumbers(corpusFile("nested_outline.pdf")));
    expect(outline.catalog.get(PDFName.of("Outlines"))).toBeDefined();
    const form = await PDFDocument.load((await drawBatesNumbers(corpusFile("prefilled_f1040.pdf"), { prefix: "", digits: 6, start: 1 })).bytes);
    expect(form.getForm().getFields()).toHaveLength(236);
  });

  test.each([
    { what: "a Greek watermark", run: (b: Uint8Array) => drawWatermark(b, "Ωmega draft") },
    { what: "a Chinese stamp", run: (b: Uint8Array) => drawStamp(b, "机密") },
    { what: "a Greek Bates prefix", run: (b: Uint8Array) => drawBatesNumbers(b, { prefix: "α-", digits: 6, start: 1 }) },
  ])("$what fails as a whole and leaves the input as it was", async ({ run }) => {
    const source = await makePdf([letter, letter]);
    const before = source.slice();
    await expect(run(source)).rejects.toBeInstanceOf(PdfOperationError);
    expect(source).toEqual(before);
  });

  test("Latin accents and typographic marks within WinAnsi are drawn", async () => {
    const bytes = await drawStamp(await makePdf([letter]), "Entwurf – für André’s Büro");
    const texts = (await drawnText(bytes))[0].map((run) => run.str).join(" ");
    expect(texts).toContain("ENTWURF – FÜR ANDRÉ’S BÜRO");
  });

  test("encrypted documents: the stamp takes one whose content is stored in the clear, nothing takes one whose content is encrypted", async () => {
    const clear = corpusFile("encrypted-attachment.pdf");
    const stamped = (await drawnText(await drawStamp(clear, "draft"), "000000"))[0].map((run) => run.str);
    expect(stamped).toContain("DRAFT");
    await expect(drawWatermark(clear, "x")).rejects.toBeInstanceOf(PdfOperationError);

    // Saving such a file back with pdf-lib gives a file that does not even open.
    const encrypted = corpusFile("issue7665.pdf");
    await expect(drawStamp(encrypted, "draft")).rejects.toBeInstanceOf(PdfOperationError);
    await expect(drawWatermark(encrypted, "x")).rejects.toBeInstanceOf(PdfOperationError);
    await expect(drawPageNumbers(encrypted)).rejects.toBeInstanceOf(PdfOperationError);
    await expect(drawBatesNumbers(encrypted, { prefix: "", digits: 6, start: 1 })).rejects.toBeInstanceOf(PdfOperationError);
  });
});
