import { describe, expect, test } from "vitest";
import { planSplit, type SplitRequest } from "./splitPlan";

const labels = (pageCount: number, request: SplitRequest) => planSplit(pageCount, request).map((part) => part.label);

describe("planSplit", () => {
  test.each([
    { pages: 10, text: "2-4, x, 9-7, 0", expected: ["2-4", "7-9", "1"] },
    { pages: 10, text: "1-2, 5", expected: ["1-2", "5"] },
    { pages: 10, text: "3 - 5,3-5, 3", expected: ["3-5", "3-5", "3"] },
    { pages: 10, text: "8-20", expected: ["8-10"] },
    { pages: 10, text: "15", expected: ["10"] },
    { pages: 10, text: "12-11", expected: ["10"] },
    { pages: 10, text: " , ,, ", expected: [] },
    { pages: 10, text: "3-", expected: [] },
    { pages: 10, text: "-3", expected: [] },
    { pages: 10, text: "1-2-3", expected: [] },
    { pages: 10, text: "٣", expected: [] },
    { pages: 10, text: "99999999999999999999", expected: ["10"] },
    { pages: 0, text: "1", expected: [] },
  ])("ranges $text on $pages pages give $expected", ({ pages, text, expected }) => {
    expect(labels(pages, { mode: "ranges", text })).toEqual(expected);
  });

  test("a range's parts hold its pages as ascending zero-based indices", () => {
    expect(planSplit(10, { mode: "ranges", text: "9-7, 0" })).toEqual([
      { label: "7-9", indices: [6, 7, 8] },
      { label: "1", indices: [0] },
    ]);
  });

  test.each([
    { pages: 10, per: 4, expected: ["1-4", "5-8", "9-10"] },
    { pages: 1, per: 1, expected: ["1"] },
    { pages: 5, per: 2.9, expected: ["1-2", "3-4", "5"] },
    { pages: 3, per: 0, expected: ["1", "2", "3"] },
    { pages: 3, per: Number.NaN, expected: ["1", "2", "3"] },
    { pages: 3, per: 50, expected: ["1-3"] },
  ])("every $per on $pages pages gives $expected", ({ pages, per, expected }) => {
    expect(labels(pages, { mode: "every", pagesPerFile: per })).toEqual(expected);
  });

  test("each page makes one single-page part", () => {
    expect(planSplit(3, { mode: "each" })).toEqual([
      { label: "1", indices: [0] },
      { label: "2", indices: [1] },
      { label: "3", indices: [2] },
    ]);
  });
});
