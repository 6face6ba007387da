// Burns the editor's marks into the pages as ordinary page content.
import {
  degrees,
  LineCapStyle,
  LineJoinStyle,
  lineTo,
  moveTo,
  popGraphicsState,
  pushGraphicsState,
  rgb,
  setGraphicsState,
  setLineCap,
  setLineJoin,
  setLineWidth,
  setStrokingRgbColor,
  stroke,
  type PDFDocument,
  type PDFImage,
  type PDFPage,
} from "pdf-lib";
import { asPdfOperation } from "../shared/errors";
import { loadPdf, savePdf } from "../shared/loadPdf";
import { fetchShippedFont, type FontFileSource } from "./fontFiles";
import { parseHexColor } from "./hexColor";
import type { BurnItem, NormPoint } from "./markupTypes";
import { HIGHLIGHT_OPACITY } from "./markupTypes";
import { normToPageSpace, pageFrame, toPageSpace, type PageFrame } from "./pageFrame";
import { textFontsFor, type TextFonts } from "./textFonts";

export interface BurnOptions {
  /** Where the Unicode font programs come from (the interface's own files by default). */
  fonts?: FontFileSource;
}

const LINE_HEIGHT = 1.2;

function colourOf(hex: string) {
  const { red, green, blue } = parseHexColor(hex);
  return rgb(red, green, blue);
}

interface Target {
  page: PDFPage;
  frame: PageFrame;
}

async function drawText(target: Target, item: Extract<BurnItem, { kind: "text" }>, fonts: TextFonts): Promise<void> {
  if (item.text.trim() === "") return;
  const { page, frame } = target;
  const family = item.family ?? "helvetica";
  const color = colourOf(item.color);
  const left = item.nx * frame.width;
  const top = item.ny * frame.height;
  const lines = item.text.split(/\r\n|\r|\n/);
  for (const [index, line] of lines.entries()) {
    // Baselines step down the displayed page; each run starts where the previous one ended.
    const baseline = top + item.size + index * LINE_HEIGHT * item.size;
    let advance = 0;
    for (const run of await fonts.runs(line, family, item.text)) {
      const at = toPageSpace(frame, left + advance, baseline);
      page.drawText(run.text, { x: at.x, y: at.y, size: item.size, font: run.font, color, rotate: degrees(frame.rotation) });
      advance += run.font.widthOfTextAtSize(run.text, item.size);
    }
  }
}

function drawImage(target: Target, item: Extract<BurnItem, { kind: "image" }>, image: PDFImage): void {
  const { page, frame } = target;
  // The picture's lower-left corner as displayed; it turns with the page about that corner.
  const at = normToPageSpace(frame, item.nx, item.ny + item.nh);
  page.drawImage(image, { x: at.x, y: at.y, width: item.nw * frame.width, height: item.nh * frame.height, rotate: degrees(frame.rotation) });
}

function drawStroke(target: Target, item: Extract<BurnItem, { kind: "draw" | "highlight" }>, doc: PDFDocument): void {
  const points = item.points.filter((point) => Number.isFinite(point.nx) && Number.isFinite(point.ny));
  if (points.length < 2) return;
  const { page, frame } = target;
  const { red, green, blue } = parseHexColor(item.color);
  const toPage = (point: NormPoint) => normToPageSpace(frame, point.nx, point.ny);
  const first = toPage(points[0]);
  const operators = [pushGraphicsState()];
  if (item.kind === "highlight") {
    const state = doc.context.obj({ Type: "ExtGState", CA: HIGHLIGHT_OPACITY, ca: HIGHLIGHT_OPACITY });
    operators.push(setGraphicsState(page.node.newExtGState("GS", doc.context.register(state))));
  }
  // One path, so a translucent band is not darker where its segments meet. A pen stroke has
  // round ends and corners; a highlight band ends square, exactly at its marked edges.
  const round = item.kind === "draw";
  operators.push(
    setStrokingRgbColor(red, green, blue),
    setLineWidth(item.size),
    setLineCap(round ? LineCapStyle.Round : LineCapStyle.Butt),
    setLineJoin(round ? LineJoinStyle.Round : LineJoinStyle.Miter),
    moveTo(first.x, first.y),
  );
  for (const point of points.slice(1)) {
    const next = toPage(point);
    operators.push(lineTo(next.x, next.y));
  }
  operators.push(stroke(), popGraphicsState());
  page.pushOperators(...operators);
}

function dataUrlBytes(dataUrl: string): Uint8Array {
  const comma = dataUrl.indexOf(",");
  const binary = atob(dataUrl.slice(comma + 1));
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

/** Each picture is embedded once, however many times it is placed. */
function imagesFor(doc: PDFDocument) {
  const images = new Map<string, Promise<PDFImage>>();
  return (dataUrl: string) => {
    let image = images.get(dataUrl);
    if (!image) {
      const bytes = dataUrlBytes(dataUrl);
      image = dataUrl.startsWith("data:image/png") ? doc.embedPng(bytes) : doc.embedJpg(bytes);
      images.set(dataUrl, image);
    }
    return image;
  };
}

/**
 * Draws every instruction, in order, onto its page, measured in the page's displayed frame;
 * an instruction for a page that does not exist is skipped. Any failure (a character no
 * shipped font has, a picture that is not PNG or JPEG) fails the whole burn.
 */
export function burnMarkup(bytes: Uint8Array, items: readonly BurnItem[], options: BurnOptions = {}): Promise<Uint8Array> {
  return asPdfOperation("burnMarkup", async () => {
    const doc = await loadPdf(bytes, "default");
    const pages = doc.getPages();
    const frames = new Map<number, PageFrame>();
    const fonts = textFontsFor(doc, options.fonts ?? fetchShippedFont);
    const image = imagesFor(doc);
    for (const item of items) {
      const page = Number.isInteger(item.page) ? pages[item.page] : undefined;
      if (!page) continue;
      let frame = frames.get(item.page);
      if (!frame) {
        frame = pageFrame(page);
        frames.set(item.page, frame);
      }
      const target = { page, frame };
      switch (item.kind) {
        case "text":
          await drawText(target, item, fonts);
          break;
        case "image":
          drawImage(target, item, await image(item.dataUrl));
          break;
        case "draw":
        case "highlight":
          drawStroke(target, item, doc);
          break;
      }
    }
    return savePdf(doc);
  });
}

