import { releaseTask, startLoading } from "../library/load-document";
import { pdfLibrary } from "../library/pdf-library";
import type { FileThumbnail } from "../types";
import { startDrawing } from "./draw-page";
import { raceTimeout } from "./timeout";

const JPEG_QUALITY = 0.8;

/**
 * A small JPEG of the first page, or nothing when the file cannot give one in time
 * (damaged, password-protected, too slow, no canvas). Never raises.
 */
export async function renderFileThumbnail(
  bytes: Uint8Array,
  width: number,
  timeoutMs: number,
): Promise<FileThumbnail | null> {
  let task: ReturnType<typeof startLoading> | undefined;
  let drawing: ReturnType<typeof startDrawing> | undefined;
  try {
    const library = await pdfLibrary();
    task = startLoading(library, bytes);
    const doc = await raceTimeout(task.promise, timeoutMs);
    const pageCount = doc.numPages;
    const page = await raceTimeout(doc.getPage(1), timeoutMs);
    drawing = startDrawing(library, page, width);
    await raceTimeout(drawing.task.promise, timeoutMs);
    return { dataUrl: drawing.surface.toDataUrl("image/jpeg", JPEG_QUALITY), pageCount };
  } catch {
    drawing?.task.cancel();
    return null;
  } finally {
    drawing?.surface.release();
    if (task) releaseTask(task);
  }
}
