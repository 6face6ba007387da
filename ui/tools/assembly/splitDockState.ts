import { counted } from "../shared-ui/texts";
import { planSplit, type SplitMode, type SplitPart } from "./splitPlan";

/** What the split dock's form holds. */
export interface SplitForm {
  mode: SplitMode;
  rangesText: string;
  pagesPerFile: number;
}

export const INITIAL_SPLIT_FORM: SplitForm = { mode: "ranges", rangesText: "", pagesPerFile: 1 };

export const SPLIT_MODES: readonly { value: SplitMode; label: string }[] = [
  { value: "ranges", label: "Ranges" },
  { value: "every", label: "Every N" },
  { value: "each", label: "Each page" },
];

/** The parts the form describes; none while the page count is unknown. */
export function splitPartsOf(pageCount: number | null, form: SplitForm): SplitPart[] {
  if (pageCount === null) return [];
  switch (form.mode) {
    case "each":
      return planSplit(pageCount, { mode: "each" });
    case "every":
      return planSplit(pageCount, { mode: "every", pagesPerFile: form.pagesPerFile });
    case "ranges":
      return planSplit(pageCount, { mode: "ranges", text: form.rangesText });
  }
}

/** "Pages per file": the larger of 1 and the number typed; an emptied field counts as 1. */
export function parsePagesPerFile(typed: string): number {
  const value = Number(typed);
  if (typed.trim() === "" || !Number.isFinite(value)) return 1;
  return Math.max(1, value);
}

export function rangesLabel(pageCount: number | null): string {
  return pageCount === null ? "Ranges" : `Ranges (1-${pageCount})`;
}

/** The line above the button, shown only when the count is known and the plan has parts. */
export function splitPreview(pageCount: number | null, parts: number): string | null {
  return pageCount !== null && parts > 0 ? `Will create ${counted(parts, "PDF")}.` : null;
}

export function splitButtonLabel(parts: number): string {
  return parts > 0 ? `Split into ${counted(parts, "file")}` : "Split into files";
}

export function splitDoneText(written: number): string {
  return `Saved ${counted(written, "PDF")}.`;
}
