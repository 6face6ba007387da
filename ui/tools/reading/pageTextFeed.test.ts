import { describe, expect, test } from "vitest";
import type { TextPage } from "../../engine";
import { createDocumentTexts } from "../../workspace/find/document-texts";
import { feedPageTexts, type PageTextFeed } from "./pageTextFeed";

const page = (text: string): TextPage => ({ width: 800, height: 1000, spans: [], text });

function source(texts: string[]) {
  return createDocumentTexts(async () => ({ pageCount: texts.length, page: async (i) => page(texts[i]!), close: () => undefined }));
}

describe("feeding page texts", () => {
  test.each<[string, number, number[]]>([
    // Each page takes 10 ms of the clock.
    ["every page when the interval is short", 5, [1, 2, 3, 4, 5, 5]],
    ["the first page at once, then batches, then all", 25, [1, 4, 5]],
    ["the first page and the end only when nothing else is due", 1000, [1, 5]],
  ])("%s", async (_, intervalMs, reportedCounts) => {
    let clock = 0;
    const reports: PageTextFeed[] = [];
    await feedPageTexts(source(["a", "b", "c", "d", "e"]), (feed) => reports.push(feed), {
      intervalMs,
      now: () => (clock += 10),
      stopped: () => false,
    });
    expect(reports.map((r) => r.texts.length)).toEqual(reportedCounts);
    expect(reports.at(-1)).toEqual({ texts: ["a", "b", "c", "d", "e"], pageCount: 5, done: true });
  });

  test("a stopped feed reports nothing more", async () => {
    let stop = false;
    const reports: PageTextFeed[] = [];
    await feedPageTexts(
      source(["a", "b", "c"]),
      (feed) => {
        reports.push(feed);
        stop = true;
      },
      { intervalMs: 0, now: () => 0, stopped: () => stop },
    );
    expect(reports.map((r) => r.texts)).toEqual([["a"]]);
  });

  test("a document without pages is done at once", async () => {
    const reports: PageTextFeed[] = [];
    await feedPageTexts(source([]), (feed) => reports.push(feed), { intervalMs: 0, now: () => 0, stopped: () => false });
    expect(reports).toEqual([{ texts: [], pageCount: 0, done: true }]);
  });
});
