import { pageCountOf, reversePages, rotateAllPages } from "../assembly/operations";
import { flattenForm, noFieldsToFlattenIn } from "../forms/flattenForm";
import { UserFacingError } from "../shared/errors";
import type { PdfSource } from "../shared/pdfSource";
import type { BatesOptions } from "../stamping/bates";
import { drawBatesNumbers, drawPageNumbers, drawStamp, drawWatermark } from "../stamping/draw";
import { WATERMARK_FALLBACK_TEXT } from "../stamping/placement";

export type BatchOperation = "page-numbers" | "rotate" | "watermark" | "stamp" | "bates" | "reverse" | "flatten";

/** The choices of "Apply to every file", in the order shown, with the suffix each output name gets. */
export const BATCH_OPERATIONS: readonly { value: BatchOperation; label: string; suffix: string }[] = [
  { value: "page-numbers", label: "Add page numbers", suffix: "numbered" },
  { value: "rotate", label: "Rotate", suffix: "rotated" },
  { value: "watermark", label: "Watermark", suffix: "watermarked" },
  { value: "stamp", label: "Stamp", suffix: "stamped" },
  { value: "bates", label: "Bates numbering", suffix: "bates" },
  { value: "reverse", label: "Reverse pages", suffix: "reversed" },
  { value: "flatten", label: "Flatten form", suffix: "flattened" },
];

export function suffixOf(operation: BatchOperation): string {
  return BATCH_OPERATIONS.find((entry) => entry.value === operation)!.suffix;
}

export interface BatchSettings {
  operation: BatchOperation;
  /** Turn for "rotate": 90 right, 180, or 270 (90 left). */
  angle: 90 | 180 | 270;
  /** Shared text of "watermark" and "stamp". */
  text: string;
  /** Prefix as typed, digits and start of "bates". */
  bates: BatesOptions;
}

export interface BatchFile {
  name: string;
  bytes: PdfSource;
}

/**
 * One file's output. `batesNext` is the running Bates number: it goes in as this file's
 * start and comes out as the number after this file's last page.
 */
export async function applyBatchOperation(
  file: BatchFile,
  settings: BatchSettings,
  batesNext: number,
): Promise<{ bytes: Uint8Array; batesNext: number }> {
  const text = settings.text.trim() || WATERMARK_FALLBACK_TEXT;
  switch (settings.operation) {
    case "page-numbers":
      return { bytes: await drawPageNumbers(file.bytes), batesNext };
    case "rotate":
      return { bytes: await rotateAllPages(file.bytes, settings.angle), batesNext };
    case "watermark":
      return { bytes: await drawWatermark(file.bytes, text), batesNext };
    case "stamp":
      return { bytes: await drawStamp(file.bytes, text), batesNext };
    case "bates": {
      const { bytes, next } = await drawBatesNumbers(file.bytes, { ...settings.bates, prefix: settings.bates.prefix.trim(), start: batesNext });
      return { bytes, batesNext: next };
    }
    case "reverse":
      return { bytes: await reversePages(file.bytes), batesNext };
    case "flatten": {
      const { bytes, fields } = await flattenForm(file.bytes);
      if (fields === 0) throw new UserFacingError(noFieldsToFlattenIn(file.name));
      return { bytes, batesNext };
    }
  }
}

/** Page counts of newly added files, read concurrently; a file that cannot be read has none. */
export function readPageCounts(files: readonly BatchFile[]): Promise<(number | undefined)[]> {
  return Promise.all(files.map((file) => pageCountOf(file.bytes).catch(() => undefined)));
}
