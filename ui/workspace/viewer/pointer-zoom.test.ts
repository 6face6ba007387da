import { describe, expect, it } from "vitest";
import { layoutColumn } from "./page-layout";
import { pointerAnchorAt, scrollForPointerAnchor, wheelZoomSteps } from "./pointer-zoom";

const metas = Array.from({ length: 10 }, () => ({ wPt: 600, hPt: 800 }));

describe("zooming around the pointer", () => {
  // view width, page width before and after, scroll before, pointer
  const cases: [string, number, number, number, { top: number; left: number }, [number, number]][] = [
    ["in, page narrower than the view", 1000, 600, 900, { top: 2000, left: 0 }, [500, 300]],
    ["in, page wider than the view", 800, 900, 1200, { top: 5000, left: 100 }, [200, 400]],
    ["out, to a page narrower than the view", 800, 1200, 600, { top: 9000, left: 300 }, [700, 50]],
    ["in at the very top", 1000, 600, 900, { top: 0, left: 0 }, [500, 10]],
  ];
  it.each(cases)("%s keeps the point under the pointer", (_name, viewWidth, before, after, scroll, [x, y]) => {
    const old = layoutColumn(metas, before);
    const next = layoutColumn(metas, after);
    const anchor = pointerAnchorAt(old.boxes, before, { ...scroll, width: viewWidth }, x, y)!;
    const target = scrollForPointerAnchor(anchor, next.boxes, after, viewWidth);
    // The same point, re-anchored in the new layout at the new scroll, is where it was on the page.
    const again = pointerAnchorAt(next.boxes, after, { ...target, width: viewWidth }, x, y)!;
    if (target.top > 0) {
      expect(again.vertical.index).toBe(anchor.vertical.index);
      expect(again.vertical.fraction).toBeCloseTo(anchor.vertical.fraction, 6);
    }
    if (target.left > 0) expect(again.across).toBeCloseTo(anchor.across, 6);
    expect(target.top).toBeGreaterThanOrEqual(0);
    expect(target.left).toBeGreaterThanOrEqual(0);
  });

  it("gives nothing without pages", () => {
    expect(pointerAnchorAt([], 600, { top: 0, left: 0, width: 800 }, 10, 10)).toBeNull();
  });
});

describe("wheelZoomSteps", () => {
  const cases: [string, number, number, number, number, number][] = [
    ["a mouse notch away zooms in", 0, -100, 0, 1, 40],
    ["a mouse notch towards zooms out", 0, 100, 0, -1, -40],
    ["small touchpad deltas wait", 0, -20, 0, 0, 20],
    ["and add up", 50, -20, 0, 1, 10],
    ["lines count as 40 pixels", 0, -3, 1, 2, 0],
    ["a page is many steps", 0, 1, 2, -6, -40],
  ];
  it.each(cases)("%s", (_name, gathered, deltaY, mode, steps, rest) => {
    const result = wheelZoomSteps(gathered, deltaY, mode);
    expect(result.steps).toBe(steps);
    expect(result.rest).toBeCloseTo(rest, 6);
  });
});
