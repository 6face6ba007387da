import { deflateSync } from "node:zlib";
import { PDFDocument, PDFHexString, PDFName, PDFString, StandardFonts, type PDFPage, type PDFRef } from "pdf-lib";

/** Where a test document keeps its secret: each place names its page, as in "Falcon-text-1". */
export const SECRET_PLACES = ["text", "image", "field", "note"] as const;
/** Places only the document level holds, each leading to (or about) page 1. */
export const DOCUMENT_PLACES = ["outline", "dest", "attach", "orphan", "title", "xmp"] as const;
export type SecretPlace = (typeof SECRET_PLACES)[number] | (typeof DOCUMENT_PLACES)[number];

export function secret(place: SecretPlace, page: number): string {
  return `Falcon-${place}-${page}`;
}

export const SECRET_PAGE_SIZE: [number, number] = [300, 400];

/** An RGB picture whose samples spell the text, so it can be found in the saved bytes. */
export function spelledPicture(doc: PDFDocument, text: string): PDFRef {
  const samples = new TextEncoder().encode(text.padEnd(Math.ceil(text.length / 3) * 3, "."));
  return doc.context.register(
    doc.context.stream(deflateSync(samples), {
      Type: "XObject",
      Subtype: "Image",
      Width: samples.length / 3,
      Height: 1,
      ColorSpace: "DeviceRGB",
      BitsPerComponent: 8,
      Filter: "FlateDecode",
    }),
  );
}

function addNote(doc: PDFDocument, page: PDFPage, contents: string): void {
  page.node.addAnnot(
    doc.context.register(doc.context.obj({ Type: "Annot", Subtype: "Text", Rect: [250, 350, 270, 370], Contents: PDFString.of(contents), F: 4 })),
  );
}

function addLink(doc: PDFDocument, page: PDFPage, rect: number[], dest: unknown): void {
  page.node.addAnnot(doc.context.register(doc.context.obj({ Type: "Annot", Subtype: "Link", Rect: rect, Border: [0, 0, 0], Dest: dest as never })));
}

/**
 * `pages` pages of 300 × 400 points; page n carries "Falcon-<place>-n" in its text (top
 * left), in a picture (below it), in a filled text field and in a note's contents. The
 * document level speaks of page 1: a bookmark and a named destination leading there, an
 * attached file, a title, an XMP packet, and an object nothing refers to. Page 2 links to
 * page 1 twice, once directly and once through the named destination.
 */
export async function makeSecretPdf(pages = 2): Promise<Uint8Array> {
  const doc = await PDFDocument.create({ updateMetadata: false });
  const { context, catalog } = doc;
  const font = await doc.embedFont(StandardFonts.Helvetica);
  const form = doc.getForm();
  for (let n = 1; n <= pages; n++) {
    const page = doc.addPage(SECRET_PAGE_SIZE);
    page.drawText(secret("text", n), { x: 20, y: 360, size: 14, font });
    const name = `Picture${n}`;
    page.node.normalizedEntries().XObject.set(PDFName.of(name), spelledPicture(doc, secret("image", n)));
    const draw = new TextEncoder().encode(`q 120 0 0 20 20 320 cm /${name} Do Q`);
    page.node.addContentStream(context.register(context.stream(draw)));
    const field = form.createTextField(`field${n}`);
    field.setText(secret("field", n));
    field.addToPage(page, { x: 20, y: 250, width: 200, height: 24, font });
    addNote(doc, page, secret("note", n));
  }
  const first = doc.getPage(0);
  const dest = context.obj([first.ref, PDFName.of("XYZ"), 0, 400, null]);
  if (pages > 1) {
    addLink(doc, doc.getPage(1), [20, 100, 120, 120], dest);
    addLink(doc, doc.getPage(1), [20, 60, 120, 80], PDFString.of(secret("dest", 1)));
  }
  catalog.set(
    PDFName.of("Names"),
    context.obj({
      Dests: context.obj({ Names: [PDFString.of(secret("dest", 1)), context.obj({ D: dest })] }),
      EmbeddedFiles: context.obj({
        Names: [
          PDFString.of("notes.txt"),
          context.obj({ Type: "Filespec", F: PDFString.of("notes.txt"), EF: { F: context.register(context.flateStream(new TextEncoder().encode(secret("attach", 1)), { Type: "EmbeddedFile" })) } }),
        ],
      }),
    }),
  );
  const outline = context.nextRef();
  const entry = context.register(context.obj({ Title: PDFHexString.fromText(secret("outline", 1)), Parent: outline, Dest: dest }));
  context.assign(outline, context.obj({ Type: "Outlines", First: entry, Last: entry, Count: 1 }));
  catalog.set(PDFName.of("Outlines"), outline);
  catalog.set(PDFName.of("Metadata"), context.register(context.stream(new TextEncoder().encode(`<x:xmpmeta>${secret("xmp", 1)}</x:xmpmeta>`), { Type: "Metadata", Subtype: "XML" })));
  context.register(context.stream(new TextEncoder().encode(secret("orphan", 1))));
  doc.setTitle(secret("title", 1));
  return doc.save({ useObjectStreams: false, updateFieldAppearances: true });
}
