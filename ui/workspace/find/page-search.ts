import type { PageRect, TextPage } from "../../engine/types";
import type { DocumentTexts } from "./document-texts";

export interface PageSearchOptions {
  /** Told the matches found so far, at most once per `reportEveryMs` and once at the end. */
  onProgress?: (matches: readonly PageRect[]) => void;
  /** A newer search has begun: this one stops at its next page. */
  stopped?: () => boolean;
  /** Told after each page is searched. */
  onPage?: () => void;
  now?: () => number;
  /** Hands the thread back to the interface now and then: matching 2000 kept pages takes a while. */
  pause?: () => Promise<void>;
  reportEveryMs?: number;
  /** The longest stretch of matching before pausing. */
  sliceMs?: number;
}

export type FindOnPage = (page: TextPage, pageIndex: number, term: string) => PageRect[];

const pauseForInterface = (): Promise<void> => new Promise((resolve) => setTimeout(resolve, 0));

/**
 * Finds the term page by page from the start, reporting the matches as they grow; gives all of
 * them in reading order. The matches of the first pages reach the user long before the last
 * page of a long document is read.
 */
export async function searchPageByPage(texts: DocumentTexts, term: string, findOnPage: FindOnPage, options: PageSearchOptions = {}): Promise<PageRect[]> {
  const { onProgress, onPage, stopped = () => false, now = () => performance.now(), pause = pauseForInterface, reportEveryMs = 100, sliceMs = 12 } = options;
  const matches: PageRect[] = [];
  let lastReport = now();
  let sliceStart = now();
  let reportedCount = -1;

  const report = () => {
    if (matches.length === reportedCount) return;
    reportedCount = matches.length;
    lastReport = now();
    onProgress?.(matches.slice());
  };

  await texts.eachPage(async (index, page) => {
    for (const rect of findOnPage(page, index, term)) matches.push(rect);
    onPage?.();
    // The first match is shown at once; later ones are gathered for a while.
    if ((reportedCount <= 0 && matches.length > 0) || now() - lastReport >= reportEveryMs) report();
    if (now() - sliceStart >= sliceMs) {
      await pause();
      sliceStart = now();
    }
  }, stopped);
  if (!stopped()) report();
  return matches;
}
