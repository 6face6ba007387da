import { PDFArray, PDFDict, PDFName, PDFRef, PDFStream, type PDFDocument, type PDFObject, type PDFPage } from "pdf-lib";
import type { PageRect } from "../../engine/types";
import { asPdfOperation } from "../shared/errors";
import { loadPdf } from "../shared/loadPdf";
import { pageContentText } from "./contentText";
import { boxedPages } from "./verifyRedaction";

const ACRO_FORM = PDFName.of("AcroForm");
const ANNOTS = PDFName.of("Annots");
const FIELDS = PDFName.of("Fields");
const KIDS = PDFName.of("Kids");
const P = PDFName.of("P");
const XOBJECT = PDFName.of("XObject");

/** One way a redacted page holds more than its picture, for the console. */
export type PictureFlaw = `page ${number}: ${string}`;

/** Close enough for sizes written with four decimals. */
function near(text: string | undefined, value: number): boolean {
  return text !== undefined && Math.abs(Number(text) - value) < 0.01;
}

function pageFlaws(doc: PDFDocument, page: PDFPage): string[] {
  const flaws: string[] = [];
  const context = doc.context;
  const annots = context.lookup(page.node.get(ANNOTS));
  if (annots instanceof PDFArray ? annots.size() > 0 : annots !== undefined) flaws.push("it has annotations");
  if (page.getRotation().angle % 360 !== 0) flaws.push("it is rotated");

  const resources = page.node.Resources();
  const keys = resources?.keys().map((key) => key.asString()) ?? [];
  if (keys.some((key) => key !== "/XObject")) flaws.push(`its resources hold ${keys.join(" ")}`);
  const xobjects = resources ? context.lookup(resources.get(XOBJECT)) : undefined;
  const names = xobjects instanceof PDFDict ? xobjects.keys() : [];
  if (names.length !== 1) flaws.push(`it has ${names.length} pictures`);
  const picture = names.length === 1 ? context.lookup((xobjects as PDFDict).get(names[0]!)) : undefined;
  if (names.length === 1 && !(picture instanceof PDFStream && picture.dict.get(PDFName.of("Subtype")) === PDFName.of("Image"))) {
    flaws.push("its picture is not an image");
  }

  const { width, height } = page.getMediaBox();
  const tokens = pageContentText(context, page)?.trim().split(/\s+/);
  const drawsPictureOverPage =
    tokens !== undefined &&
    tokens.length === 11 &&
    tokens[0] === "q" &&
    near(tokens[1], width) &&
    tokens[2] === "0" &&
    tokens[3] === "0" &&
    near(tokens[4], height) &&
    tokens[5] === "0" &&
    tokens[6] === "0" &&
    tokens[7] === "cm" &&
    names.length === 1 &&
    tokens[8] === names[0]!.asString() &&
    tokens[9] === "Do" &&
    tokens[10] === "Q";
  if (!drawsPictureOverPage) flaws.push("its content is not one picture over the page");
  return flaws;
}

/** The pages on which some form field has a widget, found through the form's field tree. */
function pagesWithWidgets(doc: PDFDocument): Set<PDFRef> {
  const context = doc.context;
  const found = new Set<PDFRef>();
  const form = context.lookup(doc.catalog.get(ACRO_FORM));
  const fields = form instanceof PDFDict ? context.lookup(form.get(FIELDS)) : undefined;
  const pending: PDFObject[] = fields instanceof PDFArray ? fields.asArray() : [];
  const seen = new Set<PDFObject>();
  while (pending.length > 0) {
    const node = context.lookup(pending.pop()!);
    if (!(node instanceof PDFDict) || seen.has(node)) continue;
    seen.add(node);
    const page = node.get(P);
    if (page instanceof PDFRef) found.add(page);
    const kids = context.lookup(node.get(KIDS));
    if (kids instanceof PDFArray) pending.push(...kids.asArray());
  }
  return found;
}

/**
 * Reads the new document back and lists what makes a redacted page more than one picture:
 * annotations, form widgets, a rotation, other resources, or content besides drawing the
 * picture over the whole page. Empty when every redacted page is only its picture.
 */
export function pictureOnlyFlaws(bytes: Uint8Array, boxes: readonly PageRect[]): Promise<PictureFlaw[]> {
  return asPdfOperation("pictureOnlyFlaws", async () => {
    const doc = await loadPdf(bytes, "default", "keep");
    const pages = doc.getPages();
    const widgetPages = pagesWithWidgets(doc);
    const flaws: PictureFlaw[] = [];
    for (const index of boxedPages(boxes)) {
      const page = pages[index];
      if (!page) continue;
      const found = pageFlaws(doc, page);
      if (widgetPages.has(page.ref)) found.push("a form field has a widget on it");
      for (const flaw of found) flaws.push(`page ${index + 1}: ${flaw}`);
    }
    return flaws;
  });
}
