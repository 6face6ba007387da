import { execFileSync } from "node:child_process";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { corpusBytes, corpusFilePath } from "../testing/corpus";
import { useNodePdfLibrary } from "../testing/node-library";
import type { TextPage, TextSpan } from "../types";
import { findInPages, findText } from "./find-text";

beforeAll(() => {
  useNodePdfLibrary();
});

function span(str: string, left: number, top: number, width: number, fontSize = 12, angle = 0): TextSpan {
  return { str, left, top, width, fontSize, angle };
}

function page(...spans: TextSpan[]): TextPage {
  return { width: 800, height: 1000, spans, text: spans.map((s) => s.str).join("") };
}

describe("findInPages", () => {
  it.each([
    ["a.b", 1, [span("axb a.b", 100, 100, 70)]],
    ["Total", 3, [span("TOTAL total Total", 100, 100, 170)]],
    ["aa", 2, [span("aaaa", 100, 100, 40)]],
    ["total amount", 1, [span("total", 100, 100, 50), span("amount", 160, 100, 60)]],
    ["foobar", 1, [span("foo", 100, 100, 30), span("bar", 132, 100, 30)]],
    ["foo bar", 0, [span("foo", 100, 100, 30), span("bar", 132, 100, 30)]],
    ["test", 0, [span("test", 100, 100, 40, 12, Math.PI / 2)]],
    ["  spaced  ", 1, [span("spaced", 100, 100, 60)]],
    ["   ", 0, [span("   ", 100, 100, 60)]],
  ])("%j is found %i time(s)", (term, count, spans) => {
    expect(findInPages([page(...spans)], term)).toHaveLength(count);
  });

  it("never crosses a line", () => {
    const pages = [page(span("first half", 100, 100, 100), span("second", 100, 200, 60))];
    expect(findInPages(pages, "half second")).toEqual([]);
  });

  it("places the match where its characters are", () => {
    const [hit] = findInPages([page(span("0123456789", 100, 200, 100, 10))], "345");
    expect(hit.page).toBe(0);
    expect(hit.nx).toBeCloseTo((130 - 2) / 800, 12);
    expect(hit.nw).toBeCloseTo((30 + 4) / 800, 12);
    expect(hit.ny).toBeCloseTo((200 - 1) / 1000, 12);
    expect(hit.nh).toBeCloseTo((11.5 + 2) / 1000, 12);
  });

  it("lists results by page, then top to bottom, then left to right", () => {
    const pages = [
      page(span("x word", 500, 300, 60), span("word", 100, 300, 40), span("word", 300, 100, 40)),
      page(span("word", 50, 50, 40)),
    ];
    const hits = findInPages(pages, "word");
    expect(hits.map((hit) => [hit.page, Math.round(hit.nx * 800 + 2), Math.round(hit.ny * 1000 + 1)])).toEqual([
      [0, 300, 100],
      [0, 100, 300],
      [0, 520, 300],
      [1, 50, 50],
    ]);
  });

  it("clamps a match at the page's edges", () => {
    const [left] = findInPages([page(span("edge", 0, 0, 40))], "edge");
    expect([left.nx, left.ny]).toEqual([0, 0]);
    const [right] = findInPages([page(span("edge", 770, 990, 30))], "edge");
    expect(right.nx + right.nw).toBeLessThanOrEqual(1);
    expect(right.ny + right.nh).toBeLessThanOrEqual(1);
  });
});

/** Words containing the term, per pdftotext (poppler), as fractions of their page. */
function popplerWords(file: string, term: string): { page: number; x0: number; x1: number; yMid: number }[] {
  const html = execFileSync("pdftotext", ["-bbox", corpusFilePath(file), "-"], {
    encoding: "utf8",
    maxBuffer: 64 * 1024 * 1024,
    stdio: ["ignore", "pipe", "ignore"],
  });
  const words: { page: number; x0: number; x1: number; yMid: number }[] = [];
  html.split("<page ").slice(1).forEach((chunk, pageIndex) => {
    const [, w, h] = /width="([\d.]+)" height="([\d.]+)"/.exec(chunk)!.map(Number);
    for (const m of chunk.matchAll(/xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</g)) {
      if (!m[5].toLowerCase().includes(term.toLowerCase())) continue;
      words.push({ page: pageIndex, x0: +m[1] / w, x1: +m[3] / w, yMid: (+m[2] + +m[4]) / 2 / h });
    }
  });
  return words;
}

describe("findText on real documents", () => {
  it.each([
    ["tracemonkey.pdf", "nanojit"],
    ["tracemonkey.pdf", "LuaJIT"],
    ["tracemonkey.pdf", "SpiderMonkey"],
    ["tracemonkey.pdf", "interpreter"],
  ])("finds %s's %j where poppler sees it", async (file, term) => {
    const hits = await findText(corpusBytes(file), term);
    const words = popplerWords(file, term);
    expect(hits.length).toBe(words.length);
    for (const hit of hits) {
      const word = words.find(
        (w) => w.page === hit.page && hit.nx < w.x1 && hit.nx + hit.nw > w.x0 && Math.abs(hit.ny + hit.nh / 2 - w.yMid) < 0.015,
      );
      expect(word, JSON.stringify(hit)).toBeDefined();
    }
  });

  it("finds nothing in rotated or absent text", async () => {
    expect(await findText(corpusBytes("issue7229.pdf"), "the")).toEqual([]);
  });

  it("loads nothing for an empty term", async () => {
    const spy = vi.fn();
    const bytes = new Proxy(corpusBytes("tracemonkey.pdf"), {
      get(target, key) {
        spy(key);
        const value = Reflect.get(target, key, target);
        return typeof value === "function" ? value.bind(target) : value;
      },
    });
    expect(await findText(bytes, " \t ")).toEqual([]);
    expect(spy).not.toHaveBeenCalled();
  });

  it("passes a failure to extract on", async () => {
    await expect(findText(corpusBytes("zero_bytes.pdf"), "x")).rejects.toThrow();
  });
});
