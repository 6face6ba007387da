import { forEachPageImage } from "../../engine";
import { asPdfOperation, PdfOperationError } from "../shared/errors";
import { createPdf, savePdf } from "../shared/loadPdf";
import type { CompressPreset } from "./presets";

/** The bytes of a base64 data URL. */
export function dataUrlBytes(dataUrl: string): Uint8Array {
  const comma = dataUrl.indexOf(",");
  if (comma < 0 || !dataUrl.slice(0, comma).endsWith(";base64")) throw new PdfOperationError("Could not compress a page.");
  const binary = atob(dataUrl.slice(comma + 1));
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

/**
 * Makes every page one JPEG picture of its drawing at the preset's width, on white, in a new
 * document whose pages have the displayed sizes (a turned page comes out upright with its
 * turned size, and without a rotation). Pages are drawn, encoded and embedded one at a time,
 * so memory does not grow with the page count. Text, links, forms and everything else are gone.
 */
export async function compressPdf(bytes: Uint8Array, preset: CompressPreset): Promise<Uint8Array> {
  const out = await createPdf();
  await forEachPageImage(bytes, preset.width, { type: "image/jpeg", quality: preset.quality, background: "#fff" }, async (image) => {
    const jpeg = dataUrlBytes(image.dataUrl);
    if (jpeg.length === 0) throw new PdfOperationError("Could not compress a page.");
    const picture = await asPdfOperation("Compress", () => out.embedJpg(jpeg));
    const page = out.addPage([image.wPt, image.hPt]);
    page.drawImage(picture, { x: 0, y: 0, width: image.wPt, height: image.hPt });
  });
  return asPdfOperation("Compress", () => savePdf(out));
}
