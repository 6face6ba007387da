import { describe, expect, it } from "vitest";
import type { PageRect, TextPage } from "../../engine/types";
import { createDocumentTexts, type TextSource } from "./document-texts";
import { searchPageByPage, type FindOnPage } from "./page-search";

/** Pages whose text is just a word count: page i holds `hits[i]` matches. */
function source(hits: number[]) {
  const log = { opened: 0, closed: 0, read: [] as number[] };
  const open = async (): Promise<TextSource> => {
    log.opened += 1;
    return {
      pageCount: hits.length,
      async page(index) {
        log.read.push(index);
        return { width: 800, height: 1000, spans: [], text: String(hits[index]) } satisfies TextPage;
      },
      close: () => void (log.closed += 1),
    };
  };
  return { open, log };
}

const findOnPage: FindOnPage = (page, pageIndex) =>
  Array.from({ length: Number(page.text) }, (_, i): PageRect => ({ page: pageIndex, nx: 0, ny: i / 10, nw: 0.1, nh: 0.05 }));

const noPause = async () => undefined;

describe("page-by-page search", () => {
  it("tells each page searched, whether read now or kept from an earlier search", async () => {
    const { open, log } = source([0, 2, 0, 3]);
    const texts = createDocumentTexts(open);
    for (const round of [1, 2]) {
      let pages = 0;
      await searchPageByPage(texts, "the", findOnPage, { onPage: () => (pages += 1), pause: noPause });
      expect(pages, `search ${round}`).toBe(4);
    }
    expect(log.read).toEqual([0, 1, 2, 3]);
  });

  it("tells the first match as soon as its page is read, then the matches as they grow, in reading order", async () => {
    const { open } = source([0, 2, 0, 3]);
    let clock = 0;
    const reports: number[][] = [];
    const all = await searchPageByPage(createDocumentTexts(open), "the", findOnPage, {
      onProgress: (matches) => reports.push(matches.map((m) => m.page)),
      now: () => (clock += 10),
      pause: noPause,
      reportEveryMs: 1000,
    });
    expect(all.map((m) => m.page)).toEqual([1, 1, 3, 3, 3]);
    expect(reports).toEqual([
      [1, 1],
      [1, 1, 3, 3, 3],
    ]);
  });

  it("reads each page once per revision: a second search reads nothing again, and the document is released", async () => {
    const { open, log } = source([1, 1, 1]);
    const texts = createDocumentTexts(open);
    await searchPageByPage(texts, "a", findOnPage, { pause: noPause });
    const again = await searchPageByPage(texts, "b", findOnPage, { pause: noPause });
    expect(again).toHaveLength(3);
    expect([log.read, log.opened, log.closed]).toEqual([[0, 1, 2], 1, 1]);
  });

  it("a stopped search reads no further; the next one goes on from the pages already read", async () => {
    const { open, log } = source([1, 1, 1, 1]);
    const texts = createDocumentTexts(open);
    let seen = 0;
    await searchPageByPage(texts, "a", findOnPage, { pause: noPause, stopped: () => seen >= 2, onProgress: (m) => (seen = m.length), reportEveryMs: 0 });
    expect(log.read).toEqual([0, 1]);
    expect(log.closed).toBe(1);
    expect(await searchPageByPage(texts, "a", findOnPage, { pause: noPause })).toHaveLength(4);
    expect(log.read).toEqual([0, 1, 2, 3]);
  });

  it("passes a failure to load on to the search", async () => {
    const texts = createDocumentTexts(() => Promise.reject(new Error("Incorrect password.")));
    await expect(searchPageByPage(texts, "a", findOnPage, { pause: noPause })).rejects.toThrow("Incorrect password.");
  });
});
