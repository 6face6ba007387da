import { counted } from "../shared-ui/texts";
import { batesBatchPreview, batesSpan, cleanBatesOptions, type BatesOptions } from "./bates";

/** A run of note text; the Bates numbers themselves are shown in bold. */
export interface NotePart {
  text: string;
  bold?: boolean;
}

/** What the Bates controls show under the fields: an information note and, when needed, the digits warning. */
export interface BatesNotes {
  info: NotePart[];
  warning: string | null;
}

/** Names the digits setting as the run uses it (a whole number from 1 to 12). */
export function digitsWarning(options: BatesOptions): string {
  const { digits } = cleanBatesOptions(options);
  return `The run passes ${digits} digits, so the numbers will not sort correctly. Use more digits.`;
}

/** The notes of the Bates dock for a document of `pageCount` pages. */
export function batesDockNotes(options: BatesOptions, pageCount: number): BatesNotes {
  const span = batesSpan(options, pageCount);
  return {
    info: [
      { text: "This run will stamp " },
      { text: span.first, bold: true },
      { text: " to " },
      { text: span.last, bold: true },
      { text: ` across ${counted(span.pages, "page")}.` },
    ],
    warning: span.warnDigits ? digitsWarning(options) : null,
  };
}

/**
 * The notes of a batch Bates run over files with these page counts (in list order; a count
 * not known yet is undefined). Until every count is known only the first number is told.
 */
export function batesBatchNotes(options: BatesOptions, pageCounts: readonly (number | undefined)[]): BatesNotes {
  const preview = batesBatchPreview(options, pageCounts);
  if (!preview.complete) {
    return {
      info: [{ text: "Starting at " }, { text: preview.first, bold: true }, { text: " and running unbroken through every file, in this order." }],
      warning: null,
    };
  }
  const { span, files } = preview;
  return {
    info: [
      { text: "This run will stamp " },
      { text: span.first, bold: true },
      { text: " to " },
      { text: span.last, bold: true },
      { text: ` across ${counted(span.pages, "page")} in ${counted(files, "file")}.` },
    ],
    warning: span.warnDigits ? digitsWarning(options) : null,
  };
}
