import { describe, expect, test } from "vitest";
import { batesBatchNotes, batesDockNotes, type BatesNotes } from "./batesNotes";

/** The note as read, with the bold runs marked. */
const read = (notes: BatesNotes) => ({
  info: notes.info.map((part) => (part.bold ? `*${part.text}*` : part.text)).join(""),
  warning: notes.warning,
});

const WARN_2 = "The run passes 2 digits, so the numbers will not sort correctly. Use more digits.";
const WARN_3 = "The run passes 3 digits, so the numbers will not sort correctly. Use more digits.";

describe("Bates notes", () => {
  test.each([
    ["prefix ABC on three pages", { prefix: "ABC", digits: 6, start: 1 }, 3, "This run will stamp *ABC000001* to *ABC000003* across 3 pages.", null],
    ["99 and 100 outgrow two digits", { prefix: "", digits: 2, start: 99 }, 2, "This run will stamp *99* to *100* across 2 pages.", WARN_2],
    ["start 0 on one page", { prefix: "", digits: 6, start: 0 }, 1, "This run will stamp *000000* to *000000* across 1 page.", null],
    ["the prefix is shown as typed", { prefix: " X-", digits: 1, start: 1 }, 9, "This run will stamp * X-1* to * X-9* across 9 pages.", null],
  ])("dock: %s", (_case, options, pages, info, warning) => {
    expect(read(batesDockNotes(options, pages))).toEqual({ info, warning });
  });

  test.each([
    ["one sequence across two files", [2, 2], "This run will stamp *998* to *1001* across 4 pages in 2 files.", WARN_3],
    ["one file of one page", [1], "This run will stamp *998* to *998* across 1 page in 1 file.", null],
    ["a count still unknown", [2, undefined], "Starting at *998* and running unbroken through every file, in this order.", null],
  ])("batch: %s", (_case, counts, info, warning) => {
    expect(read(batesBatchNotes({ prefix: "", digits: 3, start: 998 }, counts))).toEqual({ info, warning });
  });
});
