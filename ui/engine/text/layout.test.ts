import { describe, expect, it } from "vitest";
import type { TextSpan } from "../types";
import { boxToRect, groupLines, joinLine, literalPattern, rangeBox } from "./layout";

function span(str: string, left: number, top: number, width: number, fontSize = 12, angle = 0): TextSpan {
  return { str, left, top, width, fontSize, angle };
}

describe("literalPattern", () => {
  it.each([
    ["a.b", "a.b", "axb"],
    ["1+1", "1+1", "11"],
    ["(x)", "(x)", "x"],
    ["a|b", "a|b", "b"],
    ["$5^2", "$5^2", "5"],
    ["[a]{2}", "[a]{2}", "aa"],
    ["c:\\dir*?", "c:\\dir*?", "c:dir"],
  ])("%s matches only itself", (term, itself, other) => {
    const pattern = new RegExp(`^${literalPattern(term)}$`);
    expect(pattern.test(itself)).toBe(true);
    expect(pattern.test(other)).toBe(false);
  });
});

describe("groupLines", () => {
  it("keeps straight, non-empty spans only", () => {
    const lines = groupLines([
      span("up", 10, 100, 20, 12, Math.PI / 2),
      span("tilted", 10, 100, 20, 12, 0.05),
      span("", 40, 100, 0),
      span("flat", 60, 100, 20, 12, 0.049),
    ]);
    expect(lines.map((line) => line.map((s) => s.str))).toEqual([["flat"]]);
  });

  it.each([
    [7, 1],
    [8, 2],
  ])("tops %i px apart at sizes 10 and 12 make %i line(s)", (gap, count) => {
    expect(groupLines([span("a", 0, 100, 5, 10), span("b", 20, 100 + gap, 5, 12)])).toHaveLength(count);
  });

  it("orders lines top to bottom and spans left to right", () => {
    const lines = groupLines([
      span("world", 60, 100.5, 30),
      span("second", 0, 130, 40),
      span("hello", 0, 100, 30),
      span("line", 50, 129, 30),
    ]);
    expect(lines.map((line) => line.map((s) => s.str))).toEqual([
      ["hello", "world"],
      ["second", "line"],
    ]);
  });

  it("compares with the last span added to a line, so a line can drift", () => {
    // Each step is within 0.6 × 10 of the previous, though the first and last are 10 apart.
    const lines = groupLines([span("a", 0, 100, 5, 10), span("b", 10, 105, 5, 10), span("c", 20, 110, 5, 10)]);
    expect(lines).toHaveLength(1);
  });

  it("gives a span to the first line that fits, in order of making", () => {
    // "big" is within reach of both lines; the earlier line takes it.
    const lines = groupLines([span("upper", 0, 100, 5, 10), span("lower", 0, 108, 5, 10), span("big", 50, 109, 5, 20)]);
    expect(lines.map((line) => line.map((s) => s.str))).toEqual([["upper", "big"], ["lower"]]);
  });
});

describe("joinLine", () => {
  it.each([
    [10, "foo bar"],
    [2, "foobar"],
    [3, "foobar"],
    [3.01, "foo bar"],
  ])("a gap of %f px at 12 px reads %s", (gap, text) => {
    const joined = joinLine([span("foo", 0, 0, 30), span("bar", 30 + gap, 0, 30)]);
    expect(joined.text).toBe(text);
    expect(joined.segments.map(({ start, end }) => [start, end])).toEqual([
      [0, 3],
      [text.length - 3, text.length],
    ]);
  });

  it("measures the gap against the previous span's font size", () => {
    const small = joinLine([span("a", 0, 0, 10, 4), span("b", 12, 0, 10, 40)]);
    expect(small.text).toBe("a b");
  });
});

describe("rangeBox", () => {
  const { segments } = joinLine([span("total", 100, 50, 50, 10), span("amount", 180, 52, 60, 12)]);

  it("splits a span's width evenly between its characters", () => {
    expect(rangeBox(segments, 1, 3)).toEqual({ x0: 110, x1: 130, top: 50, bottom: 50 + 10 * 1.15 });
  });

  it("covers every span the range touches, the inserted space included", () => {
    // "total amount": the space at 5 belongs to no span.
    expect(rangeBox(segments, 3, 9)).toEqual({ x0: 130, x1: 210, top: 50, bottom: 52 + 12 * 1.15 });
  });

  it("gives nothing for a range on the inserted space alone or outside the text", () => {
    expect(rangeBox(segments, 5, 6)).toBeNull();
    expect(rangeBox(segments, 40, 50)).toBeNull();
  });

  it("gives nothing for a span of no width", () => {
    const flat = joinLine([span("ghost", 10, 10, 0)]);
    expect(rangeBox(flat.segments, 0, 5)).toBeNull();
  });
});

describe("boxToRect", () => {
  it("pads by 2 px across and 1 px down and normalises", () => {
    expect(boxToRect({ x0: 100, x1: 200, top: 50, bottom: 70 }, 800, 1000)).toEqual({
      nx: 98 / 800,
      ny: 49 / 1000,
      nw: 104 / 800,
      nh: 22 / 1000,
    });
  });

  it("clamps at the left and top edges instead of going negative", () => {
    const rect = boxToRect({ x0: 0.5, x1: 20, top: 0, bottom: 10 }, 800, 1000)!;
    expect(rect.nx).toBe(0);
    expect(rect.ny).toBe(0);
  });

  it("cuts a box at the right and bottom edges to stay on the page", () => {
    const rect = boxToRect({ x0: 790, x1: 800, top: 990, bottom: 1000 }, 800, 1000)!;
    expect(rect.nx + rect.nw).toBeCloseTo(1, 12);
    expect(rect.ny + rect.nh).toBeCloseTo(1, 12);
    expect(rect.nx + rect.nw).toBeLessThanOrEqual(1);
  });

  it("treats a zero page size as 1 and drops boxes with nothing left", () => {
    expect(boxToRect({ x0: 0, x1: 0.5, top: 0, bottom: 0.5 }, 0, 0)).toEqual({ nx: 0, ny: 0, nw: 1, nh: 1 });
    expect(boxToRect({ x0: 900, x1: 950, top: 10, bottom: 20 }, 800, 1000)).toBeNull();
  });
});
