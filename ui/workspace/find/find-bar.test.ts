import { describe, expect, it } from "vitest";
import type { PageRect } from "../../engine/types";
import { findCountText, findKeyAction, pageHighlights } from "./find-bar";

describe("findCountText", () => {
  it.each([
    ["", 0, -1, ""],
    [" ", 0, -1, "No results"],
    ["word", 0, -1, "No results"],
    ["word", 7, 1, "2 / 7"],
  ])("term %j with %d matches at %d reads %j", (term, count, index, text) => {
    expect(findCountText(term, count, index)).toBe(text);
  });
});

describe("findKeyAction", () => {
  it.each([
    ["Enter", false, "next"],
    ["Enter", true, "prev"],
    ["Escape", false, "close"],
    ["a", false, null],
    ["ArrowDown", false, null],
  ])("%s (shift %s) → %s", (key, shiftKey, action) => {
    expect(findKeyAction({ key, shiftKey })).toBe(action);
  });
});

describe("pageHighlights", () => {
  const matches: PageRect[] = [
    { page: 0, nx: 0.1, ny: 0.2, nw: 0.3, nh: 0.05 },
    { page: 1, nx: 0.5, ny: 0.5, nw: 0.25, nh: 0.1 },
    { page: 1, nx: 0, ny: 0.9, nw: 1, nh: 0.1 },
  ];

  it("places the page's boxes in displayed pixels and marks the current one", () => {
    expect(pageHighlights({ open: true, matches, index: 2 }, 1, 400, 600)).toEqual([
      { left: 200, top: 300, width: 100, height: 60, current: false },
      { left: 0, top: 540, width: 400, height: 60, current: true },
    ]);
  });

  it("follows the zoom: the same match doubles with the page", () => {
    const small = pageHighlights({ open: true, matches, index: 0 }, 0, 300, 400)[0]!;
    const large = pageHighlights({ open: true, matches, index: 0 }, 0, 600, 800)[0]!;
    expect(large.left).toBeCloseTo(small.left * 2);
    expect(large.height).toBeCloseTo(small.height * 2);
  });

  it("draws nothing while the bar is closed", () => {
    expect(pageHighlights({ open: false, matches, index: 0 }, 0, 300, 400)).toEqual([]);
  });
});
