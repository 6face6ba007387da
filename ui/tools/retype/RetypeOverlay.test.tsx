// @vitest-environment happy-dom
import { cleanup, fireEvent, render } from "@testing-library/react";
import { afterEach, describe, expect, test } from "vitest";
import type { LayoutWord } from "./layoutTypes";
import { RetypeOverlay, shownWords, WORD_ELEMENT_LIMIT, type WordGestures } from "./RetypeOverlay";

afterEach(cleanup);

/** A page of `count` words in rows of 100, each 5 points wide and 4 high. */
function crowdedWords(count: number): LayoutWord[] {
  return Array.from({ length: count }, (_, i) => {
    const x0 = (i % 100) * 6;
    const top = Math.floor(i / 100) * 5;
    return { text: `w${i}`, x0, x1: x0 + 5, top, bottom: top + 4, size: 4, font: "F" };
  });
}

function gestureLog() {
  const log: string[] = [];
  const gestures: WordGestures = {
    onPress: (page, index) => log.push(`press ${page}:${index}`),
    onEnter: (page, index) => log.push(`enter ${page}:${index}`),
    onLine: (page, index) => log.push(`line ${page}:${index}`),
    onChoose: (page, index) => log.push(`choose ${page}:${index}`),
  };
  return { log, gestures };
}

function overlay(words: LayoutWord[], edits = new Map<string, { text: string; bg: string | null }>()) {
  const { log, gestures } = gestureLog();
  const view = render(
    <RetypeOverlay
      page={2}
      width={600}
      height={800}
      layoutPage={{ width: 600, words }}
      edits={edits}
      drag={null}
      selection={null}
      fonts={new Map()}
      glyphs={new Map()}
      gestures={gestures}
      field={null}
    />,
  );
  return { view, log };
}

describe("word boxes", () => {
  test("each word of an ordinary page is a keyboard stop named after its current text", () => {
    const words = crowdedWords(3);
    const { view, log } = overlay(words, new Map([["2:1", { text: "", bg: null }], ["2:2", { text: "new", bg: "#000000" }]]));
    const boxes = view.getAllByRole("button");
    expect(boxes.map((box) => box.getAttribute("aria-label"))).toEqual(["Edit “w0”", "Edit removed word", "Edit “new”"]);
    // A changed word shows its text in white on its dark background.
    expect(boxes[2].textContent).toBe("new");
    expect(boxes[2].style.color).toMatch(/#ffffff|rgb\(255, 255, 255\)/);
    fireEvent.keyDown(boxes[0], { key: "Enter" });
    fireEvent.keyDown(boxes[1], { key: " " });
    fireEvent.pointerDown(boxes[2], { button: 0 });
    expect(log).toEqual(["choose 2:0", "choose 2:1", "press 2:2"]);
  });

  test("a page of a million words outlines its words on a canvas, keeps elements for the changed words only, and still finds the word under the pointer", () => {
    const words = crowdedWords(1_000_000);
    const { view, log } = overlay(words, new Map([["2:999999", { text: "last", bg: null }]]));
    const boxes = view.container.querySelectorAll(".rt-word");
    expect(boxes.length).toBeLessThanOrEqual(WORD_ELEMENT_LIMIT);
    expect([...boxes].map((box) => box.getAttribute("aria-label"))).toContain("Edit “last”");
    expect(view.container.querySelector("canvas.rt-outlines")).not.toBeNull();
    // Word 250 sits in row 2, column 50: at x 300..305, y 10..14 (the page is drawn at scale 1).
    const surface = view.container.querySelector(".rt-overlay")!;
    fireEvent.pointerDown(surface, { button: 0, clientX: 302, clientY: 12 });
    fireEvent.doubleClick(surface, { clientX: 302, clientY: 12 });
    expect(log).toEqual(["press 2:250", "line 2:250"]);
  });
});

describe("which words get an element", () => {
  const few = crowdedWords(5);
  const many = crowdedWords(WORD_ELEMENT_LIMIT * 4);
  const changed = new Map([
    ["0:7000", { text: "x", bg: null }],
    ["0:30", { text: "y", bg: null }],
    ["0:31", { text: "w31", bg: null }], // its own text: not a change
    ["1:40", { text: "z", bg: null }], // another page
  ]);
  test.each([
    ["an ordinary page: every word but those under the field", few, new Map(), null, { page: 0, from: 1, to: 2 }, [0, 3, 4]],
    ["a crowded page: its changed words only", many, changed, null, null, [30, 7000]],
    ["a crowded page: the dragged words too", many, changed, { page: 0, anchor: 12, head: 10 }, null, [10, 11, 12, 30, 7000]],
    ["a crowded page: a drag on another page adds nothing", many, changed, { page: 1, anchor: 1, head: 3 }, null, [30, 7000]],
    ["a crowded page: not the words under the field", many, changed, null, { page: 0, from: 30, to: 30 }, [7000]],
  ])("%s", (_name, words, edits, drag, editing, expected) => {
    expect(shownWords(words, 0, edits, drag, editing)).toEqual(expected);
  });

  test("a drag across a whole crowded page stays within the limit", () => {
    expect(shownWords(many, 0, new Map(), { page: 0, anchor: 0, head: many.length - 1 }, null)).toHaveLength(WORD_ELEMENT_LIMIT);
  });
});
