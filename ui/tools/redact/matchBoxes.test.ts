import { describe, expect, test } from "vitest";
import type { PageRect } from "../../engine/types";
import { boxesForMatches } from "./matchBoxes";

const LETTER = { wPt: 200, hPt: 400 };
const sizes = (page: number) => (page < 3 ? LETTER : undefined);

function rounded(boxes: PageRect[]): PageRect[] {
  const r = (n: number) => Math.round(n * 1e6) / 1e6;
  return boxes.map((box) => ({ page: box.page, nx: r(box.nx), ny: r(box.ny), nw: r(box.nw), nh: r(box.nh) }));
}

describe("boxes for the matches of find", () => {
  test.each([
    ["padded by 2 points on every side", { page: 0, nx: 0.5, ny: 0.5, nw: 0.1, nh: 0.05 }, { page: 0, nx: 0.49, ny: 0.495, nw: 0.12, nh: 0.06 }],
    ["clamped at the page's edge", { page: 1, nx: 0, ny: 0.98, nw: 0.1, nh: 0.02 }, { page: 1, nx: 0, ny: 0.975, nw: 0.11, nh: 0.025 }],
    ["on a page of unknown size, padded by half a percent", { page: 5, nx: 0.5, ny: 0.5, nw: 0.1, nh: 0.1 }, { page: 5, nx: 0.495, ny: 0.495, nw: 0.11, nh: 0.11 }],
  ])("%s", (_, hit, box) => {
    expect(rounded(boxesForMatches([hit], sizes, []))).toEqual([box]);
  });

  test("one box per hit, in the order found", () => {
    const hits = [
      { page: 2, nx: 0.1, ny: 0.1, nw: 0.1, nh: 0.02 },
      { page: 0, nx: 0.3, ny: 0.3, nw: 0.1, nh: 0.02 },
    ];
    expect(boxesForMatches(hits, sizes, []).map((box) => box.page)).toEqual([2, 0]);
  });

  test("marking the same word again adds nothing; a box elsewhere does not count", () => {
    const hit = { page: 0, nx: 0.5, ny: 0.5, nw: 0.1, nh: 0.05 };
    const first = boxesForMatches([hit], sizes, []);
    expect(boxesForMatches([hit], sizes, first)).toEqual([]);
    expect(boxesForMatches([hit], sizes, [{ ...first[0]!, page: 1 }])).toHaveLength(1);
    expect(boxesForMatches([hit, hit], sizes, [])).toHaveLength(1);
  });
});
