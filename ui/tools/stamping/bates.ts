/** Options of a Bates run: prefix (may be empty), digits 1 to 12, start 0 or more. */
export interface BatesOptions {
  prefix: string;
  digits: number;
  start: number;
}

export const MIN_BATES_DIGITS = 1;
export const MAX_BATES_DIGITS = 12;

/**
 * The prefix followed by the number (never below 0) padded with "0" to `digits`
 * characters. A number longer than `digits` is written in full, never cut.
 */
export function formatBatesNumber(prefix: string, number: number, digits: number): string {
  return prefix + String(Math.max(number, 0)).padStart(digits, "0");
}

/** Digits rounded down into 1..12 and the start rounded down to at least 0, as drawing uses them. */
export function cleanBatesOptions(options: BatesOptions): BatesOptions {
  const digits = Number.isFinite(options.digits) ? Math.floor(options.digits) : MIN_BATES_DIGITS;
  const start = Number.isFinite(options.start) ? Math.floor(options.start) : 0;
  return {
    prefix: options.prefix,
    digits: Math.min(Math.max(digits, MIN_BATES_DIGITS), MAX_BATES_DIGITS),
    start: Math.max(start, 0),
  };
}

/** The "Digits" field: a typed value clamped to 1..12; an emptied field gives 1. */
export function parseDigitsField(typed: string): number {
  const value = Number(typed);
  if (typed.trim() === "" || !Number.isFinite(value)) return MIN_BATES_DIGITS;
  return Math.min(Math.max(value, MIN_BATES_DIGITS), MAX_BATES_DIGITS);
}

/** The "Start at" field: the larger of 0 and the typed number; an emptied field gives 0. */
export function parseStartField(typed: string): number {
  const value = Number(typed);
  if (typed.trim() === "" || !Number.isFinite(value)) return 0;
  return Math.max(value, 0);
}

/** True when the last number needs more decimal digits than the padding gives, so the numbers stop sorting as text. */
export function passesDigits(lastNumber: number, digits: number): boolean {
  return String(Math.max(lastNumber, 0)).length > digits;
}

/** What a run over `pageCount` pages will stamp: first and last number and the digits warning. */
export interface BatesSpan {
  first: string;
  last: string;
  pages: number;
  warnDigits: boolean;
}

/** The span of a run over one document of `pageCount` pages (the prefix as typed). */
export function batesSpan(options: BatesOptions, pageCount: number): BatesSpan {
  const { prefix, digits, start } = cleanBatesOptions(options);
  const lastNumber = start + Math.max(0, pageCount - 1);
  return {
    first: formatBatesNumber(prefix, start, digits),
    last: formatBatesNumber(prefix, lastNumber, digits),
    pages: pageCount,
    warnDigits: passesDigits(lastNumber, digits),
  };
}

/**
 * The span of a batch run that numbers every file in list order as one sequence. While
 * some page count is still unknown only the first number can be told.
 */
export type BatesBatchPreview =
  | { complete: true; span: BatesSpan; files: number }
  | { complete: false; first: string; files: number };

export function batesBatchPreview(options: BatesOptions, pageCounts: readonly (number | undefined)[]): BatesBatchPreview {
  const files = pageCounts.length;
  if (pageCounts.every((count): count is number => count !== undefined)) {
    const total = pageCounts.reduce((sum, count) => sum + count, 0);
    return { complete: true, span: batesSpan(options, total), files };
  }
  const { digits, start } = cleanBatesOptions(options);
  return { complete: false, first: formatBatesNumber(options.prefix, start, digits), files };
}
