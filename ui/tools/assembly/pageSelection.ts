const RANGE = /^(\d+)\s*-\s*(\d+)$/;
const SINGLE = /^\d+$/;

/**
 * The pages a text like "1-3, 5, 8-10" chooses in a document of `pageCount` pages, as
 * ascending zero-based indices without repeats. Unlike the split ranges nothing is
 * clamped: a range keeps only its pages that exist ("8-20" on ten pages gives 8 to 10)
 * and a single page outside the document chooses nothing. Other pieces are ignored.
 */
export function parsePageSelection(pageCount: number, text: string): number[] {
  const chosen = new Set<number>();
  for (const raw of text.split(",")) {
    const piece = raw.trim();
    const range = RANGE.exec(piece);
    if (range) {
      const a = Number(range[1]);
      const b = Number(range[2]);
      const first = Math.max(Math.min(a, b), 1);
      const last = Math.min(Math.max(a, b), pageCount);
      for (let page = first; page <= last; page++) chosen.add(page - 1);
    } else if (SINGLE.test(piece)) {
      const page = Number(piece);
      if (page >= 1 && page <= pageCount) chosen.add(page - 1);
    }
  }
  return [...chosen].sort((x, y) => x - y);
}

/** Extract keeps the chosen pages, in document order. */
export function pagesToExtract(pageCount: number, text: string): number[] {
  return parsePageSelection(pageCount, text);
}

/** Delete keeps every page that was not chosen, in document order. */
export function pagesToKeepAfterDelete(pageCount: number, text: string): number[] {
  const chosen = new Set(parsePageSelection(pageCount, text));
  const kept: number[] = [];
  for (let index = 0; index < pageCount; index++) if (!chosen.has(index)) kept.push(index);
  return kept;
}
