import { degrees, PDFDocument, StandardFonts } from "pdf-lib";
import { beforeAll, describe, expect, it } from "vitest";
import { corpusBytes } from "../testing/corpus";
import { makeEncryptedPdf } from "../testing/encrypted-pdf";
import { useNodePdfLibrary } from "../testing/node-library";
import { extractText } from "./extract-text";

beforeAll(() => {
  useNodePdfLibrary();
});

describe("extractText", () => {
  it("gives runs in pixels of the page drawn 800 wide", async () => {
    const doc = await PDFDocument.create();
    const font = await doc.embedFont(StandardFonts.Helvetica);
    const page = doc.addPage([400, 500]);
    page.drawText("Hello", { x: 50, y: 300, size: 20, font });
    page.drawText("Turned", { x: 200, y: 100, size: 10, font, rotate: degrees(30) });
    const { pages } = await extractText(await doc.save());

    expect(pages).toHaveLength(1);
    expect([pages[0].width, pages[0].height]).toEqual([800, 1000]);
    const hello = pages[0].spans.find((span) => span.str === "Hello")!;
    const turned = pages[0].spans.find((span) => span.str === "Turned")!;
    expect(hello.left).toBeCloseTo(100, 6);
    expect(hello.fontSize).toBeCloseTo(40, 6);
    expect(hello.top).toBeCloseTo((500 - 300) * 2 - 40, 6);
    expect(hello.width).toBeCloseTo(font.widthOfTextAtSize("Hello", 20) * 2, 3);
    expect(hello.angle).toBeCloseTo(0, 10);
    expect(turned.angle).toBeCloseTo(-Math.PI / 6, 6);
  });

  it.each([
    ["issue16538.pdf", "マーケットモデル"],
    ["vertical.pdf", "日本語"],
  ])("reads the text of %s, whose fonts need the packed character maps", async (file, words) => {
    const { pages } = await extractText(corpusBytes(file));
    expect(pages.map((page) => page.text).join("\n").replace(/\s+/g, "")).toContain(words);
  });

  it("measures every page 800 wide, whatever its size and rotation", async () => {
    const { pages } = await extractText(corpusBytes("page_tree_inheritance.pdf"));
    expect(pages).toHaveLength(8);
    for (const page of pages) expect(page.width).toBeCloseTo(800, 9);
    // Page 1 is letter turned by 90 degrees: landscape.
    expect(pages[0].height).toBeCloseTo((800 * 612) / 792, 6);
    expect(pages[0].text).toContain("Page 1");
  });

  it("keeps empty runs and marks line ends in the text", async () => {
    const { pages } = await extractText(corpusBytes("tracemonkey.pdf"));
    expect(pages).toHaveLength(14);
    expect(pages[0].spans.some((span) => span.str === "")).toBe(true);
    expect(pages[0].text.startsWith("Trace-based Just-in-Time Type Specialization for Dynamic\nLanguages")).toBe(true);
  });

  it("gives empty pages for a scanned document", async () => {
    const { pages } = await extractText(corpusBytes("issue7229.pdf"));
    expect(pages.map((page) => page.spans.length)).toEqual([0, 0]);
  });

  it("reads a password-protected document with the password it was opened with", async () => {
    const locked = await makeEncryptedPdf("s3cret", "Quarterly figures");
    await expect(extractText(locked)).rejects.toThrow();
    const { pages } = await extractText(locked, "s3cret");
    expect(pages[0].text).toContain("Quarterly figures");
  });

  it("passes load failures on", async () => {
    await expect(extractText(corpusBytes("not_a_pdf.pdf"))).rejects.toThrow();
  });
});
