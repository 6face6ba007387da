// Where a cloud run stands, as the run button tells it while busy.

export type ConversionProgress = "uploading" | "queued" | "converting";

const PROGRESS_TEXT: Readonly<Record<ConversionProgress, string>> = {
  uploading: "Uploading…",
  queued: "Queued…",
  converting: "Converting…",
};

/** Synchronous calls report no progress of their own. */
export const WORKING_TEXT = "Working…";

export function progressText(progress: ConversionProgress | null): string {
  return progress === null ? WORKING_TEXT : PROGRESS_TEXT[progress];
}
