import { describe, expect, test } from "vitest";
import { initialPagesText, pagesLabel, planPageSet, type PageSetMode } from "./pageSetDockState";

describe("extract and delete docks", () => {
  test.each<[string, PageSetMode, number | null, string, number[], string | null, string, boolean]>([
    ["extract keeps document order", "extract", 10, "10-8, 3, 3", [2, 7, 8, 9], "4 pages in the result.", "Extract 4 pages", false],
    ["delete keeps the other six", "delete", 10, "10-8, 3, 3", [0, 1, 3, 4, 5, 6], "6 pages in the result.", "Delete 4 pages", false],
    ["deleting every page is refused", "delete", 10, "1-10", [], "0 pages in the result.", "Delete 10 pages", true],
    ["a range past the end keeps the pages that exist", "extract", 10, "8-20", [7, 8, 9], "3 pages in the result.", "Extract 3 pages", false],
    ["one page", "extract", 10, "15, 1", [0], "1 page in the result.", "Extract 1 page", false],
    ["delete with nothing chosen keeps everything", "delete", 3, "", [0, 1, 2], "3 pages in the result.", "Delete 0 pages", false],
    ["an unknown count shows no line and cannot run", "extract", null, "1-3", [], null, "Extract 0 pages", true],
  ])("%s", (_case, mode, count, text, result, preview, button, disabled) => {
    expect(planPageSet(mode, count, text)).toEqual({ result, preview, button, disabled });
  });

  test("starting texts and labels", () => {
    expect([initialPagesText("extract", 7), initialPagesText("delete", 7)]).toEqual(["1-7", ""]);
    expect([pagesLabel(null), pagesLabel(7)]).toEqual(["Pages", "Pages (1-7)"]);
  });
});
