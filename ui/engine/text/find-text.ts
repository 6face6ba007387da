import type { PageRect, TextPage } from "../types";
import { extractText } from "./extract-text";
import { boxToRect, groupLines, joinLine, literalPattern, rangeBox } from "./layout";

/** The matches of the term on one page, in reading order, as rectangles on page `pageIndex`. */
export function findOnPage(page: TextPage, pageIndex: number, term: string): PageRect[] {
  const needle = term.trim();
  if (needle === "") return [];
  const onPage: PageRect[] = [];
  const pattern = new RegExp(literalPattern(needle), "gi");
  for (const line of groupLines(page.spans)) {
    const { text, segments } = joinLine(line);
    for (const match of text.matchAll(pattern)) {
      const box = rangeBox(segments, match.index, match.index + match[0].length);
      const rect = box && boxToRect(box, page.width, page.height);
      if (rect) onPage.push({ page: pageIndex, ...rect });
    }
  }
  onPage.sort((p, q) => p.ny - q.ny || p.nx - q.nx);
  return onPage;
}

/** Every case-insensitive, non-overlapping match of the term, as rectangles in reading order. */
export function findInPages(pages: readonly TextPage[], term: string): PageRect[] {
  const results: PageRect[] = [];
  pages.forEach((page, pageIndex) => {
    for (const rect of findOnPage(page, pageIndex, term)) results.push(rect);
  });
  return results;
}

/**
 * Finds the term in the document's text (opened with its password, if any); an empty term
 * gives nothing without loading anything.
 */
export async function findText(bytes: Uint8Array, term: string, password?: string): Promise<PageRect[]> {
  if (term.trim() === "") return [];
  const { pages } = await extractText(bytes, password);
  return findInPages(pages, term);
}
