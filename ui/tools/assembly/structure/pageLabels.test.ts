import { describe, expect, test } from "vitest";
import { labelsOfPages, labelText, rangesOfLabels, type LabelRange, type PageLabel } from "./pageLabels";

const texts = (labels: readonly PageLabel[]) => labels.map(labelText);

describe("page labels", () => {
  test.each([
    { style: "D", numbers: [1, 9, 10], expected: ["1", "9", "10"] },
    { style: "R", numbers: [1, 4, 9, 14, 1999], expected: ["I", "IV", "IX", "XIV", "MCMXCIX"] },
    { style: "r", numbers: [3, 40], expected: ["iii", "xl"] },
    { style: "A", numbers: [1, 26, 27, 53], expected: ["A", "Z", "AA", "AAA"] },
    { style: "a", numbers: [2, 28], expected: ["b", "bb"] },
  ] as const)("style $style", ({ style, numbers, expected }) => {
    expect(numbers.map((number) => labelText({ style, number }))).toEqual(expected);
  });

  test("ranges give each page its number from the range start, in any order, with prefixes", () => {
    const ranges: LabelRange[] = [
      { start: 4, style: "D", prefix: "A-", first: 7 },
      { start: 0, style: "r", first: 1 },
      { start: 6, prefix: "Back", first: 1 },
    ];
    expect(texts(labelsOfPages(ranges, 8))).toEqual(["i", "ii", "iii", "iv", "A-7", "A-8", "Back", "Back"]);
  });

  test("a tree that does not start at the first page numbers the pages before it plainly", () => {
    expect(texts(labelsOfPages([{ start: 2, style: "R", first: 1 }], 4))).toEqual(["1", "2", "I", "II"]);
  });

  test.each([
    { what: "pages in order form one range", labels: [1, 2, 3].map((number) => ({ style: "D" as const, number })), ranges: 1 },
    { what: "a gap in numbers starts a range", labels: [1, 2, 5].map((number) => ({ style: "D" as const, number })), ranges: 2 },
    { what: "a changed prefix starts a range", labels: [{ style: "D" as const, number: 1 }, { style: "D" as const, prefix: "x", number: 2 }], ranges: 2 },
    { what: "prefix-only pages join whatever their numbers", labels: [{ prefix: "C", number: 4 }, { prefix: "C", number: 1 }], ranges: 1 },
  ])("rangesOfLabels: $what, and the labels read the same", ({ labels, ranges }) => {
    const compact = rangesOfLabels(labels);
    expect(compact).toHaveLength(ranges);
    expect(texts(labelsOfPages(compact, labels.length))).toEqual(texts(labels));
  });
});
