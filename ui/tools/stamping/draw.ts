import { degrees, rgb, StandardFonts, type PDFDocument, type PDFFont, type PDFPage } from "pdf-lib";
import { asPdfOperation } from "../shared/errors";
import { loadPdf, savePdf, type LoadMode } from "../shared/loadPdf";
import { fileToBytes, type PdfSource } from "../shared/pdfSource";
import { cleanBatesOptions, formatBatesNumber, type BatesOptions } from "./bates";
import { placeBatesNumber, placePageNumber, placeWatermark, type MeasureText, type PageBox } from "./placement";
import { layoutStamp, stampLineBaseline } from "./stampLayout";

// The marks are drawn in the standard fonts, referenced by name and not embedded, so only
// characters of their single-byte (WinAnsi) encoding can be drawn. pdf-lib refuses any
// other character while measuring, before the first mark is drawn; the operation then
// fails as a whole and the caller keeps its document.

const WATERMARK_GREY = rgb(0.6, 0.6, 0.6);
const PAGE_NUMBER_GREY = rgb(0.3, 0.3, 0.3);
const BATES_GREY = rgb(0.25, 0.25, 0.25);
const STAMP_RED = rgb(0.8, 0.13, 0.13);

/** The page's media box size; an origin other than 0, 0 is deliberately not corrected for. */
export function pageBox(page: PDFPage): PageBox {
  const box = page.getMediaBox();
  return { width: Math.abs(box.width), height: Math.abs(box.height) };
}

function measureWith(font: PDFFont): MeasureText {
  return (text, size) => font.widthOfTextAtSize(text, size);
}

/**
 * Loads the document, lets `mark` draw on every page in page order, and saves the same
 * document, so everything else in it is kept.
 */
async function stampEveryPage(
  operation: string,
  source: PdfSource,
  mode: LoadMode,
  fontName: StandardFonts,
  mark: (page: PDFPage, index: number, font: PDFFont, doc: PDFDocument) => void,
): Promise<Uint8Array> {
  return asPdfOperation(operation, async () => {
    const doc = await loadPdf(await fileToBytes(source), mode);
    const font = await doc.embedFont(fontName);
    doc.getPages().forEach((page, index) => mark(page, index, font, doc));
    return savePdf(doc);
  });
}

/** A grey, translucent diagonal text through the centre of every page. */
export function drawWatermark(source: PdfSource, text: string): Promise<Uint8Array> {
  return stampEveryPage("drawWatermark", source, "default", StandardFonts.Helvetica, (page, _index, font) => {
    const placed = placeWatermark(text, pageBox(page), measureWith(font));
    page.drawText(placed.text, {
      x: placed.x,
      y: placed.y,
      size: placed.size,
      font,
      color: WATERMARK_GREY,
      opacity: 0.35,
      rotate: degrees(placed.angle),
    });
  });
}

/** "{i} / {N}" centred at the foot of every page. */
export function drawPageNumbers(source: PdfSource): Promise<Uint8Array> {
  return stampEveryPage("drawPageNumbers", source, "default", StandardFonts.Helvetica, (page, index, font, doc) => {
    const placed = placePageNumber(index + 1, doc.getPageCount(), pageBox(page), measureWith(font));
    page.drawText(placed.text, { x: placed.x, y: placed.y, size: placed.size, font, color: PAGE_NUMBER_GREY });
  });
}

/**
 * Numbers every page from `start` in the bottom right corner. `next` is the number after
 * the last one used, so that a batch can carry one sequence on into the next file.
 */
export async function drawBatesNumbers(source: PdfSource, options: BatesOptions): Promise<{ bytes: Uint8Array; next: number }> {
  const { prefix, digits, start } = cleanBatesOptions(options);
  let pages = 0;
  const bytes = await stampEveryPage("drawBatesNumbers", source, "default", StandardFonts.Helvetica, (page, index, font) => {
    const placed = placeBatesNumber(formatBatesNumber(prefix, start + index, digits), pageBox(page), measureWith(font));
    page.drawText(placed.text, { x: placed.x, y: placed.y, size: placed.size, font, color: BATES_GREY });
    pages = index + 1;
  });
  return { bytes, next: start + pages };
}

/** A red outlined box with the text in capitals in the top right corner of every page. */
export function drawStamp(source: PdfSource, text: string): Promise<Uint8Array> {
  return stampEveryPage("drawStamp", source, "ignore-encryption", StandardFonts.HelveticaBold, (page, _index, font) => {
    const layout = layoutStamp(text, pageBox(page), measureWith(font));
    page.drawRectangle({
      x: layout.x,
      y: layout.y,
      width: layout.boxW,
      height: layout.boxH,
      borderColor: STAMP_RED,
      borderWidth: Math.max(1.5, 0.12 * layout.size),
      borderOpacity: 0.9,
    });
    layout.lines.forEach((line, k) => {
      page.drawText(line, { x: layout.x + layout.padX, y: stampLineBaseline(layout, k), size: layout.size, font, color: STAMP_RED });
    });
  });
}
