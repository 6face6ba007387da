import { describe, expect, test } from "vitest";
import type { NormPoint } from "./markupTypes";
import { pendingSegment } from "./liveStroke";

const p = (n: number): NormPoint => ({ nx: n / 10, ny: n / 10 });
const line = (count: number) => Array.from({ length: count }, (_, i) => p(i));

describe("the piece of a live stroke painted by the next frame", () => {
  test.each<[string, number, number, NormPoint[]]>([
    ["a lone first point paints nothing yet", 1, 0, []],
    ["the first frame paints from the first point", 3, 0, [p(0), p(1), p(2)]],
    ["a later frame starts at the last painted point, so the pieces join", 5, 3, [p(2), p(3), p(4)]],
    ["one new point paints one segment", 4, 3, [p(2), p(3)]],
    ["nothing new paints nothing", 4, 4, []],
  ])("%s", (_name, count, painted, expected) => {
    expect(pendingSegment(line(count), painted)).toEqual(expected);
  });
});
