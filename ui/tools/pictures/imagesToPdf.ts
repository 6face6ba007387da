import type { PDFDocument, PDFImage } from "pdf-lib";
import { asPdfOperation } from "../shared/errors";
import { createPdf, savePdf } from "../shared/loadPdf";
import { normaliseRotation, setPageRotation } from "../shared/rotation";
import type { PictureCodec } from "./pictureCodec";
import { checkPicture, fileBytes, type CheckedPicture } from "./readPicture";

/** One picked picture and the turn the user gave it (clockwise, in steps of 90 degrees). */
export interface ImageEntry {
  file: File;
  rotation: number;
}

/** Quality for photos that must be re-encoded to stand upright. */
const UPRIGHT_JPEG_QUALITY = 0.92;

/**
 * Embeds the picture as it is when the file allows (PNG, and JPEG stored upright); a JPEG the
 * camera stored turned is drawn upright and re-encoded, and a WebP picture becomes PNG first.
 */
async function embedPicture(doc: PDFDocument, picture: CheckedPicture, codec: PictureCodec): Promise<PDFImage> {
  const { header, bytes, orientation, width, height } = picture;
  if (header.type === "image/png") return doc.embedPng(bytes);
  if (header.type === "image/jpeg" && orientation === 1) return doc.embedJpg(bytes);
  const drawn = await codec.draw({ bytes, type: header.type }, { width, height, orientation });
  try {
    return header.type === "image/jpeg"
      ? doc.embedJpg(await drawn.encode("image/jpeg", UPRIGHT_JPEG_QUALITY))
      : doc.embedPng(await drawn.encode("image/png"));
  } finally {
    drawn.release();
  }
}

/** One page per picture, each the picture's size in pixels taken as points, turned as the user asked. */
export async function imagesToPdf(entries: readonly ImageEntry[], codec: PictureCodec): Promise<Uint8Array> {
  const contents = await Promise.all(entries.map((entry) => fileBytes(entry.file)));
  const doc = await createPdf();
  for (const [index, entry] of entries.entries()) {
    const picture = checkPicture(entry.file.name, contents[index]!);
    const image = await asPdfOperation("Images to PDF", () => embedPicture(doc, picture, codec));
    const page = doc.addPage([picture.width, picture.height]);
    page.drawImage(image, { x: 0, y: 0, width: picture.width, height: picture.height });
    const rotation = normaliseRotation(entry.rotation);
    if (rotation !== 0) setPageRotation(page, rotation);
  }
  return asPdfOperation("Images to PDF", () => savePdf(doc));
}
