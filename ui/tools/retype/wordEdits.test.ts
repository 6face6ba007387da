import { describe, expect, test } from "vitest";
import type { LayoutWord } from "./layoutTypes";
import { applyEdit, changedCount, dragSelection, fieldBox, fieldValue, joinAfter, joinBefore, lineAround, neighbourWord, wordAt, wordBox, type WordEdit } from "./wordEdits";

const word = (text: string, x0: number, top: number, extra: Partial<LayoutWord> = {}): LayoutWord => ({
  text,
  x0,
  x1: x0 + 10 * text.length,
  top,
  bottom: top + 12,
  size: 12,
  font: "F1",
  ...extra,
});

// Two lines: "Total due 120" at top 100, then "Paid on time" at top 130; a superscript-like
// word sits 5 points higher on the first line and still belongs to it.
const WORDS: LayoutWord[] = [
  word("Total", 50, 100),
  word("due", 110, 100),
  word("120", 150, 95),
  word("Paid", 50, 130),
  word("on", 100, 130),
  word("time", 130, 130),
];

const edits = (entries: [string, WordEdit][] = []) => new Map(entries);

describe("choosing words", () => {
  test.each([
    ["the first word of a line", 0, { from: 0, to: 2 }],
    ["a raised word on the same line", 2, { from: 0, to: 2 }],
    ["the last word of the page", 5, { from: 3, to: 5 }],
    ["the middle of the second line", 4, { from: 3, to: 5 }],
  ])("a double-click on %s takes its line", (_name, index, expected) => {
    expect(lineAround(WORDS, 0, index)).toEqual({ page: 0, ...expected });
  });

  test("a word more than half a height off the line starts another line", () => {
    const words = [word("a", 0, 100), word("b", 20, 107), word("c", 40, 100)];
    expect(lineAround(words, 0, 0)).toEqual({ page: 0, from: 0, to: 0 });
    expect(lineAround(words, 0, 1)).toEqual({ page: 0, from: 1, to: 1 });
  });

  test("words with no height count as one point high", () => {
    const words = [word("a", 0, 100, { bottom: 100 }), word("b", 20, 100.4, { bottom: 100.4 }), word("c", 40, 102, { bottom: 102 })];
    expect(lineAround(words, 0, 0)).toEqual({ page: 0, from: 0, to: 1 });
  });

  test.each([
    ["forwards", { page: 1, anchor: 2, head: 4 }, { page: 1, from: 2, to: 4 }],
    ["backwards", { page: 1, anchor: 4, head: 1 }, { page: 1, from: 1, to: 4 }],
    ["on one word", { page: 0, anchor: 3, head: 3 }, { page: 0, from: 3, to: 3 }],
  ])("a drag %s selects from the smaller to the larger index", (_name, drag, expected) => {
    expect(dragSelection(drag)).toEqual(expected);
  });

  test("the word under the pointer is found on the page as drawn", () => {
    expect(wordAt(WORDS, 2, 120, 210)).toBe(0);
    expect(wordAt(WORDS, 2, 230, 210)).toBe(1);
    expect(wordAt(WORDS, 2, 5, 5)).toBe(-1);
  });
});

describe("boxes and the edit field", () => {
  test.each([
    ["a normal word", word("due", 110, 100), 2, { left: 220, top: 200, width: 60, height: 24 }],
    ["a word thinner than 2 pixels", word("", 10, 10, { x1: 10.5 }), 1, { left: 10, top: 10, width: 2, height: 12 }],
    ["a word whose size is taller than its box", word("x", 0, 0, { bottom: 5, size: 20 }), 1, { left: 0, top: 0, width: 10, height: 20 }],
    ["a tiny word keeps 8 pixels of height", word("x", 0, 0, { bottom: 1, size: 2 }), 1, { left: 0, top: 0, width: 10, height: 8 }],
  ])("%s", (_name, given, scale, expected) => {
    expect(wordBox(given, scale)).toEqual(expected);
  });

  test("the field spans the selection plus 10 pixels, at least 44 wide", () => {
    expect(fieldBox(WORDS, { page: 0, from: 0, to: 1 }, 1)).toEqual({ left: 50, top: 100, width: 100, height: 12 });
    expect(fieldBox([word("a", 0, 0)], { page: 0, from: 0, to: 0 }, 1).width).toBe(44);
    // The raised last word: the height runs to the lower of the two bottoms.
    expect(fieldBox(WORDS, { page: 0, from: 1, to: 2 }, 1).height).toBe(12);
  });

  test("the field shows the non-empty current texts joined with blanks", () => {
    const current = edits([
      ["0:1", { text: "", bg: null }],
      ["0:2", { text: "130", bg: "#ffffff" }],
    ]);
    expect(fieldValue(WORDS, current, { page: 0, from: 0, to: 2 })).toBe("Total 130");
  });
});

describe("applying an edit", () => {
  const sampled: string[] = [];
  const sample = (box: { x0: number; x1: number }) => {
    sampled.push(`${box.x0}-${box.x1}`);
    return "#eeeeee";
  };

  test("a single word carries the text and the background of its box, without a phrase edge", () => {
    sampled.length = 0;
    const next = applyEdit(edits(), WORDS, { page: 0, from: 1, to: 1 }, "owed", sample);
    expect(next.get("0:1")).toEqual({ text: "owed", bg: "#eeeeee" });
    expect(sampled).toEqual(["110-140"]);
  });

  test("a phrase: the first word carries the text and the last word's right edge, the others are emptied", () => {
    sampled.length = 0;
    const before = edits([["0:2", { text: "9", bg: "#123456" }]]);
    const next = applyEdit(before, WORDS, { page: 0, from: 0, to: 2 }, "Balance", sample);
    expect(next.get("0:0")).toEqual({ text: "Balance", bg: "#eeeeee", x1: 180 });
    expect(next.get("0:1")).toEqual({ text: "", bg: "#eeeeee" });
    // A background sampled before is kept.
    expect(next.get("0:2")).toEqual({ text: "", bg: "#123456" });
    expect(sampled).toEqual(["50-180", "110-140"]);
  });

  test("without a picture the first word keeps the background it had", () => {
    const before = edits([["0:0", { text: "Tot", bg: "#abcdef" }]]);
    expect(applyEdit(before, WORDS, { page: 0, from: 0, to: 0 }, "Sum", () => null).get("0:0")).toEqual({ text: "Sum", bg: "#abcdef" });
    expect(applyEdit(edits(), WORDS, { page: 0, from: 0, to: 0 }, "Sum", () => null).get("0:0")).toEqual({ text: "Sum", bg: null });
  });

  test("the very text a word had is no change", () => {
    const layout = { pages: [{ width: 600, words: WORDS }], fonts: {} };
    const same = applyEdit(edits(), WORDS, { page: 0, from: 1, to: 1 }, "due", () => null);
    expect(changedCount(layout, same)).toBe(0);
    expect(changedCount(layout, applyEdit(same, WORDS, { page: 0, from: 1, to: 1 }, "", () => null))).toBe(1);
  });
});

describe("keys in the edit field", () => {
  test.each([
    ["Tab from a word", { page: 0, from: 1, to: 1 }, 1, { page: 0, from: 2, to: 2 }],
    ["Tab from a phrase goes past its end", { page: 0, from: 0, to: 2 }, 1, { page: 0, from: 3, to: 3 }],
    ["Tab goes across lines", { page: 0, from: 2, to: 2 }, 1, { page: 0, from: 3, to: 3 }],
    ["Shift+Tab from a phrase goes before its start", { page: 0, from: 3, to: 5 }, -1, { page: 0, from: 2, to: 2 }],
    ["Tab at the last word of the page stays", { page: 0, from: 5, to: 5 }, 1, null],
    ["Shift+Tab at the first word stays", { page: 0, from: 0, to: 0 }, -1, null],
  ])("%s", (_name, selection, direction, expected) => {
    expect(neighbourWord(WORDS.length, selection, direction as 1 | -1)).toEqual(expected);
  });

  test("Backspace at the start joins the word before on the same line, with no blank, caret at the join", () => {
    const current = edits([["0:0", { text: "Sum", bg: null }]]);
    expect(joinBefore(WORDS, current, { page: 0, from: 1, to: 1 }, "due")).toEqual({ selection: { page: 0, from: 0, to: 1 }, text: "Sumdue", caret: 3 });
  });

  test("Backspace at the start of the first word of a line does nothing special", () => {
    expect(joinBefore(WORDS, edits(), { page: 0, from: 3, to: 3 }, "Paid")).toBeNull();
    expect(joinBefore(WORDS, edits(), { page: 0, from: 0, to: 0 }, "Total")).toBeNull();
  });

  test("Delete at the end joins the word after on the same line, caret at the join", () => {
    expect(joinAfter(WORDS, edits(), { page: 0, from: 3, to: 4 }, "Paid on")).toEqual({ selection: { page: 0, from: 3, to: 5 }, text: "Paid ontime", caret: 7 });
    expect(joinAfter(WORDS, edits(), { page: 0, from: 2, to: 2 }, "120")).toBeNull();
    expect(joinAfter(WORDS, edits(), { page: 0, from: 5, to: 5 }, "time")).toBeNull();
  });
});
