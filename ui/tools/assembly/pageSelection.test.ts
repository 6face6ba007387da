import { describe, expect, test } from "vitest";
import { pagesToExtract, pagesToKeepAfterDelete, parsePageSelection } from "./pageSelection";

describe("page selection for extract and delete", () => {
  test.each([
    { text: "10-8, 3, 3", chosen: [2, 7, 8, 9] },
    { text: "8-20", chosen: [7, 8, 9] },
    { text: "15", chosen: [] },
    { text: "0", chosen: [] },
    { text: "0-2", chosen: [0, 1] },
    { text: "x, 2 - 3, , 5x", chosen: [1, 2] },
    { text: "1-99999999999", chosen: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9] },
    { text: "", chosen: [] },
  ])("$text on ten pages chooses $chosen", ({ text, chosen }) => {
    expect(parsePageSelection(10, text)).toEqual(chosen);
  });

  test("extract keeps the chosen pages in document order, delete keeps the rest", () => {
    expect(pagesToExtract(10, "10-8, 3, 3")).toEqual([2, 7, 8, 9]);
    expect(pagesToKeepAfterDelete(10, "10-8, 3, 3")).toEqual([0, 1, 3, 4, 5, 6]);
  });

  test("deleting every page leaves nothing to build", () => {
    expect(pagesToKeepAfterDelete(7, "1-7")).toEqual([]);
  });
});
