// Turns the dock's edits into the drawing instructions of the burn-in.
import type { EditLayout, LayoutWord } from "./layoutTypes";
import { isChanged, type Edits } from "./wordEdits";

/** One word to cover and (unless emptied) draw anew. */
export interface TextEdit {
  page: number;
  x0: number;
  x1: number;
  top: number;
  bottom: number;
  size: number;
  color?: string;
  font: string;
  text: string;
  bg: string | null;
}

/** The width of a text in the word's screen font at the word's size, in points. */
export type MeasureText = (word: LayoutWord, text: string) => number;

const SMALLEST_FIT = 0.55;

/** A phrase's text is shrunk to the phrase's width, never below 0.55 of the word's size. */
export function fittedSize(size: number, phraseWidth: number, measured: number): number {
  const width = Math.max(phraseWidth, 1);
  if (!(measured > width)) return size;
  return Math.max((size * width) / measured, SMALLEST_FIT * size);
}

/** Every changed word, in page and word order. */
export function textEditsFor(layout: EditLayout, edits: Edits, measure: MeasureText): TextEdit[] {
  const keyed: { page: number; index: number }[] = [];
  for (const key of edits.keys()) {
    const [page, index] = key.split(":").map(Number);
    keyed.push({ page, index });
  }
  keyed.sort((a, b) => a.page - b.page || a.index - b.index);
  const result: TextEdit[] = [];
  for (const { page, index } of keyed) {
    const word = layout.pages[page]?.words[index];
    const edit = edits.get(`${page}:${index}`);
    if (!word || !edit || !isChanged(word, edit)) continue;
    const x1 = edit.x1 ?? word.x1;
    const size = edit.x1 !== undefined && edit.text !== "" ? fittedSize(word.size, x1 - word.x0, measure(word, edit.text)) : word.size;
    result.push({ page, x0: word.x0, x1, top: word.top, bottom: word.bottom, size, color: word.color, font: word.font, text: edit.text, bg: edit.bg });
  }
  return result;
}
