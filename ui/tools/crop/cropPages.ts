import type { NormRect } from "../../engine";
import { asPdfOperation } from "../shared/errors";
import { loadPdf, savePdf } from "../shared/loadPdf";
import { normaliseRotation } from "../shared/rotation";
import { cropApplies, croppedBox } from "./cropGeometry";

/**
 * Narrows the crop box of every page the caller gives a rectangle for. Only crop boxes change:
 * content, media boxes and everything else stay in the file, so cropping is lossless.
 */
export function cropPages(bytes: Uint8Array, rectFor: (pageIndex: number) => NormRect | null | undefined): Promise<Uint8Array> {
  return asPdfOperation("Crop", async () => {
    const doc = await loadPdf(bytes, "default");
    doc.getPages().forEach((page, index) => {
      const rect = rectFor(index);
      if (!rect || !cropApplies(rect)) return;
      const box = croppedBox(page.getCropBox(), normaliseRotation(page.getRotation().angle), rect);
      page.setCropBox(box.x, box.y, box.width, box.height);
    });
    return savePdf(doc, "keep");
  });
}
