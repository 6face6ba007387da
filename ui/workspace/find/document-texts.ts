import type { TextPage } from "../../engine/types";

/** Where page texts come from: a document loaded for reading its text page by page. */
export interface TextSource {
  readonly pageCount: number;
  page(index: number): Promise<TextPage>;
  close(): void;
}

/**
 * The text of one revision of a document, read page by page from the start as searches need
 * it and kept, so a second search reads nothing again. The document is loaded only while
 * someone is reading and released once every page is read or nobody reads any more.
 */
export interface DocumentTexts {
  /**
   * Hands over every page's text in page order, each as soon as it is read; stops early once
   * `stopped` says so. Gives the page count. Failures of loading reach the caller.
   */
  eachPage(onPage: (index: number, page: TextPage) => void | Promise<void>, stopped: () => boolean): Promise<number>;
  /** Pages read so far. */
  readonly pagesRead: number;
}

export function createDocumentTexts(open: () => Promise<TextSource>): DocumentTexts {
  const pages: TextPage[] = [];
  let pageCount: number | null = null;
  let source: Promise<TextSource> | null = null;
  let readers = 0;
  // One page is read at a time, whoever asks: readers wait on the same reading.
  let reading: Promise<void> | null = null;

  const release = () => {
    const held = source;
    source = null;
    held?.then((s) => s.close(), () => undefined);
  };

  const sourceNow = (): Promise<TextSource> => {
    if (!source) {
      source = open();
      source.then(
        (s) => (pageCount = s.pageCount),
        () => (source = null),
      );
    }
    return source;
  };

  const readNext = (): Promise<void> => {
    if (!reading) {
      reading = (async () => {
        const s = await sourceNow();
        const index = pages.length;
        if (index < s.pageCount) pages.push(await s.page(index));
        if (pages.length >= s.pageCount) release();
      })().finally(() => {
        reading = null;
        if (readers === 0) release();
      });
    }
    return reading;
  };

  return {
    async eachPage(onPage, stopped) {
      readers += 1;
      try {
        let index = 0;
        for (;;) {
          if (stopped()) break;
          if (index < pages.length) {
            await onPage(index, pages[index]!);
            index += 1;
            continue;
          }
          if (pageCount !== null && index >= pageCount) break;
          await readNext();
        }
        return pageCount ?? pages.length;
      } finally {
        readers -= 1;
        // Nobody reads any more: the loaded document is let go; what was read stays.
        if (readers === 0 && !reading) release();
      }
    },
    get pagesRead() {
      return pages.length;
    },
  };
}
