import type { DocumentTexts } from "../../workspace/find/document-texts";

export interface PageTextFeed {
  /** The plain texts read so far, in page order. */
  texts: string[];
  /** The document's page count, once known. */
  pageCount: number | null;
  done: boolean;
}

export interface FeedOptions {
  /** Reports at most this often while pages arrive (the last report always comes). */
  intervalMs: number;
  now: () => number;
  stopped: () => boolean;
}

/**
 * Reads every page's text in order and reports what has been read: the first page at once,
 * then at most every `intervalMs`, and once more when all pages are in. Reporting in batches
 * keeps a long document from redrawing its view for every single page.
 */
export async function feedPageTexts(source: DocumentTexts, report: (feed: PageTextFeed) => void, options: FeedOptions): Promise<void> {
  const texts: string[] = [];
  let lastReport = -Infinity;
  const pageCount = await source.eachPage((_, page) => {
    texts.push(page.text);
    const time = options.now();
    if (texts.length === 1 || time - lastReport >= options.intervalMs) {
      lastReport = time;
      report({ texts: texts.slice(), pageCount: null, done: false });
    }
  }, options.stopped);
  if (options.stopped()) return;
  report({ texts, pageCount, done: true });
}
