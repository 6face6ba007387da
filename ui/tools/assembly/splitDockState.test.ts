import { describe, expect, test } from "vitest";
import {
  INITIAL_SPLIT_FORM,
  parsePagesPerFile,
  rangesLabel,
  splitButtonLabel,
  splitDoneText,
  splitPartsOf,
  splitPreview,
  type SplitForm,
} from "./splitDockState";

const form = (changes: Partial<SplitForm>): SplitForm => ({ ...INITIAL_SPLIT_FORM, ...changes });
const labels = (pageCount: number | null, f: SplitForm) => splitPartsOf(pageCount, f).map((part) => part.label);

describe("split dock", () => {
  test.each([
    ["ranges with junk, reversed and out-of-range pieces", 10, form({ rangesText: "2-4, x, 9-7, 0" }), ["2-4", "7-9", "1"]],
    ["the text set on arrival keeps every page in one part", 10, form({ rangesText: "1-10" }), ["1-10"]],
    ["every 4 of 10", 10, form({ mode: "every", pagesPerFile: 4 }), ["1-4", "5-8", "9-10"]],
    ["every 1 of 1", 1, form({ mode: "every", pagesPerFile: 1 }), ["1"]],
    ["each of 3", 3, form({ mode: "each" }), ["1", "2", "3"]],
    ["an unknown count plans nothing", null, form({ mode: "each" }), []],
  ])("%s", (_case, pageCount, f, expected) => {
    expect(labels(pageCount, f)).toEqual(expected);
  });

  test.each([
    ["4", 4],
    ["0", 1],
    ["-3", 1],
    ["", 1],
    ["  ", 1],
    ["2.5", 2.5],
  ])("pages per file typed %j is stored as %j", (typed, stored) => {
    expect(parsePagesPerFile(typed)).toBe(stored);
  });

  test("texts follow the count and the plan", () => {
    expect([rangesLabel(null), rangesLabel(12)]).toEqual(["Ranges", "Ranges (1-12)"]);
    expect([splitPreview(null, 3), splitPreview(10, 0), splitPreview(10, 1), splitPreview(10, 3)]).toEqual([
      null,
      null,
      "Will create 1 PDF.",
      "Will create 3 PDFs.",
    ]);
    expect([splitButtonLabel(0), splitButtonLabel(1), splitButtonLabel(3)]).toEqual(["Split into files", "Split into 1 file", "Split into 3 files"]);
    expect([splitDoneText(1), splitDoneText(14)]).toEqual(["Saved 1 PDF.", "Saved 14 PDFs."]);
  });
});
