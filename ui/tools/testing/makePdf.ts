import { PDFDocument, PDFName, PDFString, StandardFonts } from "pdf-lib";

export interface TestPage {
  size?: [number, number];
  rotate?: number;
}

const MARK = PDFName.of("QuilletTestMark");

/**
 * A document whose pages each carry a mark ("page 1", "page 2"… in creation order) both as
 * drawn text and as a private key in the page dictionary, so tests can tell pages apart.
 */
export async function makePdf(pages: readonly TestPage[]): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  pages.forEach((wanted, i) => {
    const page = doc.addPage(wanted.size ?? [300, 400]);
    page.node.set(MARK, PDFString.of(`page ${i + 1}`));
    page.drawText(`page ${i + 1}`, { x: 20, y: 40, size: 12, font });
    if (wanted.rotate !== undefined) page.node.set(PDFName.of("Rotate"), doc.context.obj(wanted.rotate));
  });
  return doc.save();
}

export function makePages(count: number, page: TestPage = {}): Promise<Uint8Array> {
  return makePdf(Array.from({ length: count }, () => page));
}

/** The marks of a document's pages, in page order. */
export async function pageMarks(bytes: Uint8Array): Promise<string[]> {
  const doc = await PDFDocument.load(bytes);
  return doc.getPages().map((page) => page.node.lookupMaybe(MARK, PDFString)?.decodeText() ?? "?");
}

/** The stored /Rotate of each page as written in the result (inherited values resolved). */
export async function pageRotations(bytes: Uint8Array): Promise<number[]> {
  const doc = await PDFDocument.load(bytes, { ignoreEncryption: true });
  return doc.getPages().map((page) => page.getRotation().angle);
}
