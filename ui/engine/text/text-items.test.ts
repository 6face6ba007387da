import { describe, expect, it } from "vitest";
import { multiplyMatrices, spanOfItem, textPageOf, type Matrix } from "./text-items";

// The viewport of a 612 × 792 pt page drawn 800 px wide: y flipped, origin moved to the top.
const s = 800 / 612;
const viewport: Matrix = [s, 0, 0, -s, 0, 792 * s];

describe("multiplyMatrices", () => {
  it("applies T first, then V", () => {
    const v: Matrix = [2, 0, 0, 3, 10, 20];
    const t: Matrix = [0, 1, -1, 0, 5, 7];
    const m = multiplyMatrices(v, t);
    // The point (1, 0) goes to (5, 8) under T, then to (20, 44) under V.
    expect([m[0] + m[4], m[1] + m[5]]).toEqual([20, 44]);
    expect(m).toEqual([0, 3, -2, 0, 20, 41]);
  });
});

describe("spanOfItem", () => {
  it("places a horizontal run by its baseline origin and font size", () => {
    const span = spanOfItem({ str: "Title", transform: [18, 0, 0, 18, 80, 700], width: 449 }, viewport, s);
    expect(span!.str).toBe("Title");
    expect(span!.left).toBeCloseTo(80 * s, 10);
    expect(span!.fontSize).toBeCloseTo(18 * s, 10);
    expect(span!.top).toBeCloseTo((792 - 700) * s - 18 * s, 10);
    expect(span!.width).toBeCloseTo(449 * s, 10);
    expect(span!.angle).toBe(0);
  });

  it("keeps the angle of turned text, in y-down terms", () => {
    const c = Math.cos(Math.PI / 6);
    const n = Math.sin(Math.PI / 6);
    const span = spanOfItem({ str: "tilt", transform: [10 * c, 10 * n, -10 * n, 10 * c, 100, 100] }, viewport, s);
    expect(span!.angle).toBeCloseTo(-Math.PI / 6, 10);
    expect(span!.fontSize).toBeCloseTo(10 * s, 10);
    expect(span!.width).toBe(0);
  });

  it.each([
    ["no string", { transform: [1, 0, 0, 1, 0, 0] }],
    ["no transform", { str: "x" }],
    ["a short transform", { str: "x", transform: [1, 0, 0] }],
  ])("skips an item with %s", (_, item) => {
    expect(spanOfItem(item, viewport, s)).toBeNull();
  });

  it("keeps a run with an empty string", () => {
    expect(spanOfItem({ str: "", transform: [10, 0, 0, 10, 0, 0] }, viewport, s)?.str).toBe("");
  });
});

describe("textPageOf", () => {
  it("joins the runs in order with a line feed where a line ends, skipping marked content", () => {
    const at = [10, 0, 0, 10, 0, 0];
    const page = textPageOf(
      [
        { str: "Hello ", transform: at },
        { str: "world", transform: at, hasEOL: true },
        { type: "beginMarkedContent" } as never,
        { str: "", transform: at, hasEOL: true },
        { str: "Next", transform: at },
      ],
      viewport,
      s,
      800,
      1035.3,
    );
    expect(page.text).toBe("Hello world\n\nNext");
    expect(page.spans.map((span) => span.str)).toEqual(["Hello ", "world", "", "Next"]);
    expect([page.width, page.height]).toEqual([800, 1035.3]);
  });
});
