import { describe, expect, test } from "vitest";
import type { NormRect } from "../../engine";
import { draggedRect, type DragKind } from "./cropDrag";
import { cropApplies, isWholePage, paddedTrim, WHOLE_PAGE } from "./cropGeometry";

const r = (nx: number, ny: number, nw: number, nh: number): NormRect => ({ nx, ny, nw, nh });
const start = r(0.2, 0.2, 0.6, 0.6);

describe("dragging the crop rectangle", () => {
  test.each<{ name: string; kind: DragKind; dx: number; dy: number; want: NormRect }>([
    { name: "move inside the page", kind: "move", dx: 0.1, dy: -0.1, want: r(0.3, 0.1, 0.6, 0.6) },
    { name: "move past the right and bottom stops at the edge", kind: "move", dx: 0.9, dy: 0.9, want: r(0.4, 0.4, 0.6, 0.6) },
    { name: "move past the left and top stops at the edge", kind: "move", dx: -0.9, dy: -0.9, want: r(0, 0, 0.6, 0.6) },
    { name: "top-left corner grows up and left", kind: "tl", dx: -0.1, dy: -0.1, want: r(0.1, 0.1, 0.7, 0.7) },
    { name: "bottom-right corner dragged off the page is clamped", kind: "br", dx: 0.5, dy: 0.5, want: r(0.2, 0.2, 0.8, 0.8) },
    { name: "top-right corner", kind: "tr", dx: -0.2, dy: 0.1, want: r(0.2, 0.3, 0.4, 0.5) },
    { name: "bottom-left corner", kind: "bl", dx: 0.1, dy: -0.2, want: r(0.3, 0.2, 0.5, 0.4) },
    {
      name: "top-left past the bottom-right corner stops at the smallest size, the far edges kept",
      kind: "tl",
      dx: 0.9,
      dy: 0.9,
      want: r(0.75, 0.75, 0.05, 0.05),
    },
    { name: "bottom-right past the top-left corner", kind: "br", dx: -0.9, dy: -0.9, want: r(0.2, 0.2, 0.05, 0.05) },
  ])("$name", ({ kind, dx, dy, want }) => {
    const got = draggedRect(kind, start, dx, dy);
    for (const key of ["nx", "ny", "nw", "nh"] as const) expect(got[key]).toBeCloseTo(want[key], 9);
  });
});

describe("presets", () => {
  test.each([
    { rect: WHOLE_PAGE, whole: true, applies: false },
    { rect: r(0.001, 0.001, 0.999, 0.999), whole: true, applies: false },
    { rect: r(0.002, 0, 1, 1), whole: false, applies: true },
    { rect: r(0.1, 0.1, 0.01, 0.5), whole: false, applies: false },
  ])("$rect: whole page $whole, applies $applies", ({ rect, whole, applies }) => {
    expect(isWholePage(rect)).toBe(whole);
    expect(cropApplies(rect)).toBe(applies);
  });

  test("auto-trim pads the content and stays on the page", () => {
    expect(paddedTrim(r(0.005, 0.2, 0.5, 0.995))).toEqual({ nx: 0, ny: 0.19, nw: 0.52, nh: 1 });
  });
});
