import { describe, expect, it } from "vitest";
import { layoutColumn } from "./page-layout";
import { anchorAt, scrollTopFor, smoothScrollStart } from "./scroll-anchor";

const portrait = { wPt: 612, hPt: 792 };
const landscape = { wPt: 792, hPt: 612 };
const metas = [portrait, landscape, portrait, portrait];

describe("scroll anchor", () => {
  it("keeps the same place within the same page when pages change size", () => {
    const narrow = layoutColumn(metas, 400).boxes;
    const wide = layoutColumn(metas, 900).boxes;
    // A quarter of the way down page 3.
    const scrollTop = narrow[2]!.top + narrow[2]!.height / 4;
    const anchor = anchorAt(narrow, scrollTop)!;
    expect(anchor.index).toBe(2);
    expect(anchor.fraction).toBeCloseTo(0.25);
    expect(scrollTopFor(anchor, wide)).toBeCloseTo(wide[2]!.top + wide[2]!.height / 4);
  });

  it("a position in the padding or a gap anchors to the page above it, or the first page", () => {
    const boxes = layoutColumn(metas, 400).boxes;
    expect(anchorAt(boxes, 0)).toMatchObject({ index: 0 });
    expect(anchorAt(boxes, 0)!.fraction).toBeLessThan(0);
    const inGap = boxes[1]!.top - 5;
    expect(anchorAt(boxes, inGap)!.index).toBe(0);
    expect(scrollTopFor(anchorAt(boxes, 0)!, boxes)).toBe(0);
  });

  it("finds the right page among thousands", () => {
    const boxes = layoutColumn(Array.from({ length: 2000 }, () => portrait), 500).boxes;
    expect(anchorAt(boxes, boxes[1234]!.top + 1)!.index).toBe(1234);
    expect(anchorAt(boxes, 1e9)!.index).toBe(1999);
    expect(anchorAt([], 10)).toBeNull();
  });
});

describe("smooth scroll start", () => {
  it.each([
    [0, 2000, 800, null],
    [0, 2400, 800, null],
    [0, 10_000, 800, 9200],
    [50_000, 1000, 800, 1800],
  ])("from %i to %i with a view %i high starts at %s", (current, target, view, start) => {
    expect(smoothScrollStart(current, target, view)).toBe(start);
  });
});
