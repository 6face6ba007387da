import { PDFDocument, PDFName, PDFNumber, PDFPage, PDFPageLeaf, type PDFContext, type PDFObject, type PDFRef } from "pdf-lib";
import { withPageDrawer, type PagePixels } from "../../engine";
import type { NormRect, PageRect } from "../../engine/types";
import { dropUnreachableObjects } from "../metadata/freshSave";
import { copyPagesInto } from "../assembly/pageCopier";
import { asPdfOperation, PdfOperationError } from "../shared/errors";
import { loadPdf, savePdf } from "../shared/loadPdf";
import { dropUnusedPictures } from "./unusedPictures";
import { boxesByPage, paintRect, PAINT_COLOUR, pictureSize } from "./pictureGeometry";

/** The name of the picture in a redacted page's resources. */
export const PICTURE_NAME = "Redacted";

async function deflate(data: Uint8Array): Promise<Uint8Array> {
  const stream = new Blob([data as Uint8Array<ArrayBuffer>]).stream().pipeThrough(new CompressionStream("deflate"));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

/** A number as content-stream text: no exponent, no more digits than matter. */
function pdfNumber(value: number): string {
  return String(Math.round(value * 10000) / 10000);
}

/**
 * A page of the picture's displayed size in points, unrotated, whose only content is the
 * picture drawn over the whole page.
 */
async function pictureLeaf(context: PDFContext, picture: PagePixels): Promise<PDFPageLeaf> {
  const image = context.register(
    context.stream(await deflate(picture.rgb), {
      Type: "XObject",
      Subtype: "Image",
      Width: picture.width,
      Height: picture.height,
      ColorSpace: "DeviceRGB",
      BitsPerComponent: 8,
      Filter: "FlateDecode",
    }),
  );
  const w = pdfNumber(picture.wPt);
  const h = pdfNumber(picture.hPt);
  const drawing = new TextEncoder().encode(`q ${w} 0 0 ${h} 0 0 cm /${PICTURE_NAME} Do Q`);
  const contents = context.register(context.stream(drawing));
  const page = new Map<PDFName, PDFObject>([
    [PDFName.of("Type"), PDFName.of("Page")],
    [PDFName.of("MediaBox"), context.obj([0, 0, PDFNumber.of(picture.wPt), PDFNumber.of(picture.hPt)])],
    [PDFName.of("Resources"), context.obj({ XObject: { [PICTURE_NAME]: image } })],
    [PDFName.of("Contents"), contents],
  ]);
  return PDFPageLeaf.fromMapWithContext(page, context);
}

function paintBoxes(boxes: readonly NormRect[]) {
  return (context: CanvasRenderingContext2D, width: number, height: number) => {
    context.fillStyle = PAINT_COLOUR;
    for (const box of boxes) {
      const rect = paintRect(box, width, height);
      if (rect) context.fillRect(rect.x, rect.y, rect.width, rect.height);
    }
  };
}

/**
 * A new document in which every page that carries a box is a picture of itself as
 * displayed, with the boxes painted black into its pixels, and every other page is a copy
 * of the original. The file is written fresh: it holds only what its pages need, so
 * nothing of the input (outline, named destinations, attachments, scripts, metadata, form
 * values of redacted pages, leftover objects) comes along. Kept pages keep their links and
 * fields; links to a redacted page land on its picture.
 */
export function redactPages(bytes: Uint8Array, boxes: readonly PageRect[]): Promise<Uint8Array> {
  return asPdfOperation("redactPages", async () => {
    const source = await loadPdf(bytes, "default");
    const pageCount = source.getPageCount();
    const boxed = boxesByPage(boxes, pageCount);
    const result = await PDFDocument.create({ updateMetadata: false });
    const context = result.context;

    const standIns = new Map<number, PDFRef>();
    for (const index of [...boxed.keys()].sort((a, b) => a - b)) standIns.set(index, context.nextRef());
    const keptIndices = source.getPageIndices().filter((index) => !boxed.has(index));
    const copies = copyPagesInto(result, source, keptIndices, { standIns, namedJumps: "resolve" });

    const pictured = new Map<number, PDFPage>();
    if (boxed.size > 0) {
      await withPageDrawer(bytes, async (drawer) => {
        // Both readers must see the same pages, or a box would land on the wrong one.
        if (drawer.pageCount !== pageCount) throw new PdfOperationError(`The renderer sees ${drawer.pageCount} pages where the document has ${pageCount}.`);
        for (const [index, ref] of standIns) {
          const pixels = await drawer.pixels(index, (wPt, hPt) => pictureSize(wPt, hPt).scale, paintBoxes(boxed.get(index)!));
          const leaf = await pictureLeaf(context, pixels);
          context.assign(ref, leaf);
          pictured.set(index, PDFPage.of(leaf, ref, result));
        }
      });
    }

    let nextCopy = 0;
    for (let index = 0; index < pageCount; index++) result.addPage(pictured.get(index) ?? copies[nextCopy++]!);
    if (boxed.size > 0) dropUnusedPictures(result, copies);
    result.setTitle("");
    result.setAuthor("");
    result.setSubject("");
    result.setKeywords([]);
    result.setProducer("");
    result.setCreator("");
    dropUnreachableObjects(context);
    return savePdf(result, "keep");
  });
}
