/** One output file of a split: the label that goes into its name and its pages. */
export interface SplitPart {
  /** One-based page or range as written into the file name: "7" or "3-5". */
  label: string;
  /** Zero-based pages of the part, ascending. */
  indices: number[];
}

export type SplitMode = "ranges" | "every" | "each";

export type SplitRequest =
  | { mode: "each" }
  | { mode: "every"; pagesPerFile: number }
  | { mode: "ranges"; text: string };

const RANGE_PIECE = /^(\d+)\s*(?:-\s*(\d+))?$/;

/** The parts a split makes of a document of `pageCount` pages; empty when nothing usable was described. */
export function planSplit(pageCount: number, request: SplitRequest): SplitPart[] {
  if (!Number.isInteger(pageCount) || pageCount < 1) return [];
  switch (request.mode) {
    case "each":
      return Array.from({ length: pageCount }, (_, i) => part(i + 1, i + 1));
    case "every":
      return planEvery(pageCount, request.pagesPerFile);
    case "ranges":
      return planRanges(pageCount, request.text);
  }
}

function planEvery(pageCount: number, pagesPerFile: number): SplitPart[] {
  const size = Number.isFinite(pagesPerFile) ? Math.max(1, Math.floor(pagesPerFile)) : 1;
  const parts: SplitPart[] = [];
  for (let first = 1; first <= pageCount; first += size) parts.push(part(first, Math.min(first + size - 1, pageCount)));
  return parts;
}

/**
 * Comma-separated pieces such as "3", "3-5" or "3 - 5". Each number is clamped into the
 * document and the ends are put in order; a piece that is not of that form is skipped.
 * Parts may overlap or repeat: each one becomes its own file.
 */
function planRanges(pageCount: number, text: string): SplitPart[] {
  const parts: SplitPart[] = [];
  for (const raw of text.split(",")) {
    const piece = raw.trim();
    const match = RANGE_PIECE.exec(piece);
    if (!match) continue;
    const a = clamp(Number(match[1]), pageCount);
    const b = match[2] === undefined ? a : clamp(Number(match[2]), pageCount);
    parts.push(part(Math.min(a, b), Math.max(a, b)));
  }
  return parts;
}

function clamp(page: number, pageCount: number): number {
  return Math.min(Math.max(page, 1), pageCount);
}

/** A part covering one-based pages first..last. */
function part(first: number, last: number): SplitPart {
  const indices = Array.from({ length: last - first + 1 }, (_, i) => first - 1 + i);
  return { label: first === last ? `${first}` : `${first}-${last}`, indices };
}
