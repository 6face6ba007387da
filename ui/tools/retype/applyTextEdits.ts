// Burns retyped words into the pages: each old word is covered by a patch of its background,
// and the new text is drawn over it in the word's own font program when that has every
// character, else in the nearest standard font, else in the shipped Unicode fonts.
import { degrees, rgb, StandardFonts, type PDFDocument, type PDFFont, type PDFPage } from "pdf-lib";
import { asPdfOperation } from "../shared/errors";
import { loadPdf, savePdf } from "../shared/loadPdf";
import { fetchShippedFont, type FontFileSource } from "../markup/fontFiles";
import { parseHexColor } from "../markup/hexColor";
import { pageFrame, toPageSpace, type PageFrame } from "../markup/pageFrame";
import { textFontsFor, type TextFonts, type TextRun } from "../markup/textFonts";
import { readableColour } from "./contrast";
import { coversText, parseGlyphs, type GlyphSet } from "./glyphs";
import type { LoadedFonts } from "./loadedFonts";
import type { TextEdit } from "./saveEdits";
import { standardFaceFor, type StandardFamily } from "./standardFace";

export interface ApplyOptions {
  /** Where the shipped Unicode font programs come from (the interface's own files by default). */
  unicodeFonts?: FontFileSource;
}

const WHITE = "#ffffff";
const BASELINE = 0.82;

function colourOf(hex: string) {
  const { red, green, blue } = parseHexColor(hex);
  return rgb(red, green, blue);
}

/** Fonts of one save: each program and each standard face embedded at most once. */
function fontsFor(doc: PDFDocument, loaded: LoadedFonts, unicode: FontFileSource) {
  const standard = new Map<StandardFonts, Promise<PDFFont>>();
  const custom = new Map<string, Promise<PDFFont>>();
  const glyphs = new Map<Uint8Array, Promise<GlyphSet | null>>();
  let registered = false;
  let textFonts: TextFonts | null = null;

  const standardFont = (font: StandardFonts) => {
    let entry = standard.get(font);
    if (!entry) {
      entry = doc.embedFont(font);
      standard.set(font, entry);
    }
    return entry;
  };

  /** The word's own program, when it may draw the whole text. */
  const ownFont = async (name: string, text: string): Promise<PDFFont | null> => {
    const font = loaded.get(name);
    if (!font?.loadable || !font.bytes) return null;
    const bytes = font.bytes;
    let parsed = glyphs.get(bytes);
    if (!parsed) {
      parsed = parseGlyphs(bytes);
      glyphs.set(bytes, parsed);
    }
    const set = await parsed;
    // A program the parser cannot read is tried anyway; its embedding then fails.
    if (set && !coversText(set, text)) return null;
    let embedded = custom.get(name);
    if (!embedded) {
      if (!registered) {
        doc.registerFontkit((await import("@pdf-lib/fontkit")).default);
        registered = true;
      }
      embedded = doc.embedFont(bytes, { subset: true });
      custom.set(name, embedded);
    }
    return embedded;
  };

  const unicodeRuns = (text: string, family: StandardFamily): Promise<TextRun[]> => {
    textFonts ??= textFontsFor(doc, unicode);
    return textFonts.runs(text, family, text);
  };

  /** The runs the text is drawn in, from the word's own program to the shipped fonts. */
  const runsFor = async (edit: TextEdit): Promise<TextRun[]> => {
    try {
      const own = await ownFont(edit.font, edit.text);
      if (own) return [{ text: edit.text, font: own }];
    } catch (error) {
      console.error("[handled error] a font program could not be embedded", error);
      return [{ text: edit.text, font: await standardFont(StandardFonts.Helvetica) }];
    }
    const choice = standardFaceFor(edit.font, loaded.get(edit.font)?.css ?? "");
    const face = await standardFont(choice.font);
    const encodable = new Set(face.getCharacterSet());
    if ([...edit.text].every((char) => encodable.has(char.codePointAt(0)!))) return [{ text: edit.text, font: face }];
    return unicodeRuns(edit.text, choice.family);
  };

  return { runsFor, helvetica: () => standardFont(StandardFonts.Helvetica) };
}

function drawRuns(page: PDFPage, frame: PageFrame, edit: TextEdit, runs: readonly TextRun[], colour: ReturnType<typeof rgb>): void {
  const baseline = edit.top + BASELINE * edit.size;
  let advance = 0;
  for (const run of runs) {
    const at = toPageSpace(frame, edit.x0 + advance, baseline);
    page.drawText(run.text, { x: at.x, y: at.y, size: edit.size, font: run.font, color: colour, rotate: degrees(frame.rotation) });
    advance += run.font.widthOfTextAtSize(run.text, edit.size);
  }
}

/**
 * Covers each edited word and draws its new text. An edit for a missing page is skipped; a
 * character that no font can draw fails the whole save, and nothing is returned.
 */
export function applyTextEdits(bytes: Uint8Array, edits: readonly TextEdit[], loaded: LoadedFonts, options: ApplyOptions = {}): Promise<Uint8Array> {
  return asPdfOperation("applyTextEdits", async () => {
    const doc = await loadPdf(bytes, "default");
    const pages = doc.getPages();
    const frames = new Map<number, PageFrame>();
    const fonts = fontsFor(doc, loaded, options.unicodeFonts ?? fetchShippedFont);
    for (const edit of edits) {
      const page = Number.isInteger(edit.page) ? pages[edit.page] : undefined;
      if (!page) continue;
      let frame = frames.get(edit.page);
      if (!frame) {
        frame = pageFrame(page);
        frames.set(edit.page, frame);
      }
      // Words are placed on the page as displayed; the patch's lower-left corner as displayed
      // turns with the page, like the markup editor's pictures.
      const corner = toPageSpace(frame, edit.x0 - 1, edit.bottom + 1);
      page.drawRectangle({
        x: corner.x,
        y: corner.y,
        width: edit.x1 - edit.x0 + 2,
        height: edit.bottom - edit.top + 2,
        color: colourOf(edit.bg ?? WHITE),
        rotate: degrees(frame.rotation),
      });
      if (edit.text === "") continue;
      const colour = colourOf(readableColour(edit.color, edit.bg ?? WHITE));
      const runs = await fonts.runsFor(edit);
      try {
        drawRuns(page, frame, edit, runs, colour);
      } catch (error) {
        console.error("[handled error] retyped text fell back to Helvetica", error);
        drawRuns(page, frame, edit, [{ text: edit.text, font: await fonts.helvetica() }], colour);
      }
    }
    return savePdf(doc);
  });
}
