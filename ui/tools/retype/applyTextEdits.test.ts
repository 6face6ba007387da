import "../testing/quietPdfLib";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { PDFDocument, PDFName, StandardFonts, rgb } from "pdf-lib";
import { describe, expect, test } from "vitest";
import { SHIPPED_FONT_FILES } from "../../build/shipped-fonts";
import { drawnText } from "../testing/pdfjsText";
import { boundsOf, renderWithPoppler } from "../testing/popplerRender";
import { applyTextEdits } from "./applyTextEdits";
import type { LoadedFont } from "./loadedFonts";
import type { TextEdit } from "./saveEdits";

const shipped = async (name: string) => new Uint8Array(readFileSync(SHIPPED_FONT_FILES[name]));
const options = { unicodeFonts: shipped };
const LIBERATION_SERIF = new Uint8Array(readFileSync(SHIPPED_FONT_FILES["LiberationSerif-Regular.ttf"]));
const DROID_CJK = new Uint8Array(readFileSync(SHIPPED_FONT_FILES["DroidSansFallbackFull.ttf"]));

const H = 300;

/** A 400 × 300 page with "Total due 120" in Helvetica 12 at the top-left, on a dark band at the bottom. */
async function sourcePdf(rotate = 0): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  const page = doc.addPage([400, H]);
  page.drawText("Total due 120", { x: 50, y: H - 100, size: 12, font });
  page.drawRectangle({ x: 0, y: 0, width: 400, height: 60, color: rgb(0.1, 0.1, 0.25) });
  if (rotate) page.node.set(PDFName.of("Rotate"), doc.context.obj(rotate));
  return doc.save();
}

// "120" as the service lays it out: points from the page's top-left, y down.
const WORD = { page: 0, x0: 107, x1: 127, top: 89, bottom: 103, size: 12, color: "#000000", font: "F1" };
const edit = (overrides: Partial<TextEdit>): TextEdit => ({ ...WORD, text: "130", bg: "#ffffff", ...overrides });

const font = (overrides: Partial<LoadedFont> = {}): LoadedFont => ({
  css: "Arial, Helvetica, sans-serif",
  substituteCss: "Arial, Helvetica, sans-serif",
  loadable: false,
  bytes: null,
  bold: false,
  italic: false,
  ...overrides,
});

/** The fonts poppler's pdffonts lists for the document. */
function fontsOf(bytes: Uint8Array): string {
  const dir = mkdtempSync(path.join(os.tmpdir(), "quillet-retype-"));
  try {
    writeFileSync(path.join(dir, "in.pdf"), bytes);
    return execFileSync("pdffonts", [path.join(dir, "in.pdf")], { encoding: "utf8" });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

/** How many pixels inside a box of the page (in points at 72 dpi) pass the test. */
function countIn(picture: { width: number; rgb: Uint8Array }, box: { x0: number; x1: number; top: number; bottom: number }, test: (r: number, g: number, b: number) => boolean): number {
  let count = 0;
  for (let y = Math.ceil(box.top); y < Math.floor(box.bottom); y++) {
    for (let x = Math.ceil(box.x0); x < Math.floor(box.x1); x++) {
      const i = 3 * (y * picture.width + x);
      if (test(picture.rgb[i], picture.rgb[i + 1], picture.rgb[i + 2])) count++;
    }
  }
  return count;
}

const isDark = (r: number, g: number, b: number) => r + g + b < 300;
const isWhite = (r: number, g: number, b: number) => r > 200 && g > 200 && b > 200;

async function runs(bytes: Uint8Array) {
  return (await drawnText(bytes))[0].map((run) => ({ str: run.str, x: Math.round(run.x * 10) / 10, y: Math.round(run.y * 10) / 10, size: Math.round(run.a * 100) / 100 }));
}

describe("applyTextEdits", () => {
  test("a retyped word is drawn at the word's place and size, on its baseline, over a patch of its background", async () => {
    const before = await sourcePdf();
    const after = await applyTextEdits(before, [edit({ bg: "#ffcc00" })], new Map([["F1", font()]]), options);
    const drawn = await runs(after);
    expect(drawn).toContainEqual({ str: "130", x: 107, y: Math.round((H - 89 - 0.82 * 12) * 10) / 10, size: 12 });

    // The patch: yellow from x0 − 1 to x1 + 1 and from top − 1 to bottom + 1, nowhere else.
    const picture = renderWithPoppler(after, 0, 72);
    const yellow = boundsOf(picture, (r, g, b) => r > 230 && g > 180 && g < 230 && b < 40)!;
    expect(yellow.left * 400).toBeCloseTo(106, 0);
    expect(yellow.right * 400).toBeCloseTo(128, 0);
    expect(yellow.top * H).toBeCloseTo(88, 0);
    expect(yellow.bottom * H).toBeCloseTo(104, 0);
  });

  test("an emptied word is painted over and nothing is drawn in its place", async () => {
    const after = await applyTextEdits(await sourcePdf(), [edit({ text: "", bg: null })], new Map(), options);
    // The old "120" is covered in white: no dark pixel remains in its box, while "due" beside it stays.
    expect(countIn(renderWithPoppler(await sourcePdf(), 0, 72), WORD, isDark)).toBeGreaterThan(10);
    const picture = renderWithPoppler(after, 0, 72);
    expect(countIn(picture, WORD, isDark)).toBe(0);
    expect(countIn(picture, { ...WORD, x0: 80, x1: 104 }, isDark)).toBeGreaterThan(10);
    // Only the page's own words are read back (the old word stays in the content underneath).
    expect((await runs(after)).map((run) => run.str)).toEqual(["Total due 120"]);
  });

  test("white text on a dark background stays white; no colour and no background gives dark text on white", async () => {
    const onDark = { ...WORD, top: 250, bottom: 264, color: "#ffffff" };
    const after = await applyTextEdits(
      await sourcePdf(),
      [edit({ ...onDark, text: "HELLO", bg: "#1a1a40" }), edit({ text: "X", color: undefined, bg: null })],
      new Map(),
      options,
    );
    const picture = renderWithPoppler(after, 0, 72);
    // White glyphs in the dark band; dark glyphs on the white patch of the word at the top.
    expect(countIn(picture, onDark, isWhite)).toBeGreaterThan(10);
    expect(countIn(picture, onDark, (r, g, b) => r < 40 && g < 40 && b < 80)).toBeGreaterThan(10);
    expect(countIn(picture, WORD, isDark)).toBeGreaterThan(5);
    expect(countIn(picture, WORD, isWhite)).toBeGreaterThan(50);
  });

  test("a font program that has every character is embedded as a subset and draws the text", async () => {
    const loaded = new Map([["F1", font({ loadable: true, bytes: LIBERATION_SERIF, css: '"qlq-font-1", serif' })]]);
    const after = await applyTextEdits(await sourcePdf(), [edit({ text: "Sum" }), edit({ x0: 50, x1: 80, text: "Net" })], loaded, options);
    expect((await runs(after)).map((run) => run.str)).toEqual(expect.arrayContaining(["Sum", "Net"]));
    const listing = fontsOf(after);
    // Embedded once (pdf-lib names its subsets with a number after the family).
    expect(listing.match(/^LiberationSerif-\d+ /gm)).toHaveLength(1);
  });

  test("a text the program lacks a character of is drawn in the standard font its name points to", async () => {
    const loaded = new Map([
      ["TimesNewRoman-Bold", font({ loadable: true, bytes: DROID_CJK, css: '"qlq-font-2", Times New Roman, serif', bold: true })],
    ]);
    const after = await applyTextEdits(
      await sourcePdf(),
      [edit({ font: "TimesNewRoman-Bold", text: "Total" }), edit({ font: "TimesNewRoman-Bold", x0: 50, x1: 80, text: "日本" })],
      loaded,
      options,
    );
    expect((await runs(after)).map((run) => run.str)).toEqual(expect.arrayContaining(["Total", "日本"]));
    const listing = fontsOf(after);
    expect(listing).toMatch(/Times-Bold/);
    expect(listing).toMatch(/^DroidSansFallback-\d+ /m);
  });

  test("text beyond the standard fonts without a program goes to the shipped Unicode fonts", async () => {
    const after = await applyTextEdits(await sourcePdf(), [edit({ text: "Ωμέγα" })], new Map([["F1", font()]]), options);
    expect((await runs(after)).map((run) => run.str)).toContain("Ωμέγα");
    expect(fontsOf(after)).toMatch(/LiberationSans/);
  });

  test("a program that cannot be read falls back to Helvetica", async () => {
    const loaded = new Map([["F1", font({ loadable: true, bytes: new Uint8Array([1, 2, 3, 4, 5, 6, 7, 8]) })]]);
    const after = await applyTextEdits(await sourcePdf(), [edit({ text: "130" })], loaded, options);
    expect((await runs(after)).map((run) => run.str)).toContain("130");
  });

  test("a character no font can draw fails the save", async () => {
    await expect(applyTextEdits(await sourcePdf(), [edit({ text: "A\u{10fffd}" })], new Map(), options)).rejects.toThrow();
  });

  test("an edit for a page that does not exist is skipped", async () => {
    const after = await applyTextEdits(await sourcePdf(), [edit({ page: 3 }), edit({ page: -1 })], new Map(), options);
    expect((await runs(after)).map((run) => run.str)).toEqual(["Total due 120"]);
  });

  test("on a page turned a quarter, the patch lands over the word as displayed", async () => {
    // Turned 90° the page shows 300 wide and 400 high; the layout measures it that way.
    const shown = { ...WORD, x0: 100, x1: 120, top: 50, bottom: 64 };
    const after = await applyTextEdits(await sourcePdf(90), [edit({ ...shown, bg: "#ffcc00" })], new Map(), options);
    const picture = renderWithPoppler(after, 0, 72);
    expect([picture.width, picture.height]).toEqual([300, 400]);
    const yellow = boundsOf(picture, (r, g, b) => r > 230 && g > 180 && g < 230 && b < 40)!;
    expect(yellow.left * 300).toBeCloseTo(99, 0);
    expect(yellow.top * 400).toBeCloseTo(49, 0);
    expect(yellow.right * 300).toBeCloseTo(121, 0);
    expect(yellow.bottom * 400).toBeCloseTo(65, 0);
  });
});
