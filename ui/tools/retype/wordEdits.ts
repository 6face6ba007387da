// The words being retyped: which words a gesture takes, what the edit field shows, and how a
// typed text becomes edits. Pure, so every rule is tested without a page.
import type { PointBox } from "./backgroundSample";
import type { EditLayout, LayoutWord } from "./layoutTypes";

export interface WordEdit {
  text: string;
  /** The background the old word is painted over with, or null when none was sampled. */
  bg: string | null;
  /** On the first word of a phrase only: the right edge of the phrase's last word. */
  x1?: number;
}

/** Edits by `editKey`. */
export type Edits = ReadonlyMap<string, WordEdit>;

export interface Selection {
  page: number;
  from: number;
  to: number;
}

export interface Drag {
  page: number;
  anchor: number;
  head: number;
}

export const editKey = (page: number, index: number) => `${page}:${index}`;

/** The word's text as it stands now: its edit's, or its own. */
export function currentText(words: readonly LayoutWord[], edits: Edits, page: number, index: number): string {
  return edits.get(editKey(page, index))?.text ?? words[index].text;
}

export function isChanged(word: LayoutWord, edit: WordEdit | undefined): boolean {
  return edit !== undefined && edit.text !== word.text;
}

export function changedCount(layout: EditLayout | null, edits: Edits): number {
  if (!layout) return 0;
  let count = 0;
  for (const [key, edit] of edits) {
    const [page, index] = key.split(":").map(Number);
    const word = layout.pages[page]?.words[index];
    if (word && isChanged(word, edit)) count++;
  }
  return count;
}

/** The words from the smaller to the larger end of a drag. */
export function dragSelection(drag: Drag): Selection {
  return { page: drag.page, from: Math.min(drag.anchor, drag.head), to: Math.max(drag.anchor, drag.head) };
}

export function inDrag(drag: Drag | null, page: number, index: number): boolean {
  return drag !== null && drag.page === page && index >= Math.min(drag.anchor, drag.head) && index <= Math.max(drag.anchor, drag.head);
}

function centreAndHeight(word: LayoutWord): { centre: number; height: number } {
  return { centre: (word.top + word.bottom) / 2, height: Math.max(word.bottom - word.top, 1) };
}

/** Two words sit on one line when their vertical centres are within half the larger height. */
export function sameLine(a: LayoutWord, b: LayoutWord): boolean {
  const first = centreAndHeight(a);
  const second = centreAndHeight(b);
  return Math.abs(first.centre - second.centre) <= Math.max(first.height, second.height) / 2;
}

/** The whole line around a word, grown in list order while neighbours share the line. */
export function lineAround(words: readonly LayoutWord[], page: number, index: number): Selection {
  let from = index;
  let to = index;
  while (from > 0 && sameLine(words[from - 1], words[from])) from--;
  while (to < words.length - 1 && sameLine(words[to], words[to + 1])) to++;
  return { page, from, to };
}

export interface ScreenBox {
  left: number;
  top: number;
  width: number;
  height: number;
}

/** A word's box on a page drawn at `scale` pixels per layout point. */
export function wordBox(word: LayoutWord, scale: number): ScreenBox {
  return {
    left: word.x0 * scale,
    top: word.top * scale,
    width: Math.max((word.x1 - word.x0) * scale, 2),
    height: Math.max((word.bottom - word.top) * scale, word.size * scale, 8),
  };
}

/** The edit field standing in for the selection. */
export function fieldBox(words: readonly LayoutWord[], selection: Selection, scale: number): ScreenBox {
  const first = words[selection.from];
  const last = words[selection.to];
  return {
    left: first.x0 * scale,
    top: first.top * scale,
    width: Math.max((last.x1 - first.x0) * scale + 10, 44),
    height: Math.max((Math.max(first.bottom, last.bottom) - first.top) * scale, first.size * scale, 8),
  };
}

/** The field's starting value: the selected words' non-empty texts joined with blanks. */
export function fieldValue(words: readonly LayoutWord[], edits: Edits, selection: Selection): string {
  const texts: string[] = [];
  for (let i = selection.from; i <= selection.to; i++) {
    const text = currentText(words, edits, selection.page, i);
    if (text !== "") texts.push(text);
  }
  return texts.join(" ");
}

/** The box a selection's background is sampled over. */
export function selectionBox(words: readonly LayoutWord[], selection: Selection): PointBox {
  const first = words[selection.from];
  const last = words[selection.to];
  return { x0: first.x0, top: first.top, x1: last.x1, bottom: Math.max(first.bottom, last.bottom) };
}

export type Sampler = (box: PointBox) => string | null;

/**
 * The edits after typing `text` into the selection: the first word carries the text (and the
 * phrase's right edge), every other selected word is emptied, each keeping a background.
 */
export function applyEdit(edits: Edits, words: readonly LayoutWord[], selection: Selection, text: string, sample: Sampler): Map<string, WordEdit> {
  const next = new Map(edits);
  const firstKey = editKey(selection.page, selection.from);
  const first: WordEdit = { text, bg: sample(selectionBox(words, selection)) ?? edits.get(firstKey)?.bg ?? null };
  if (selection.to > selection.from) first.x1 = words[selection.to].x1;
  next.set(firstKey, first);
  for (let i = selection.from + 1; i <= selection.to; i++) {
    const key = editKey(selection.page, i);
    next.set(key, { text: "", bg: edits.get(key)?.bg ?? sample(words[i]) });
  }
  return next;
}

/** The single word next to the selection in a direction, within the page; null at its ends. */
export function neighbourWord(wordCount: number, selection: Selection, direction: 1 | -1): Selection | null {
  const index = direction === 1 ? selection.to + 1 : selection.from - 1;
  if (index < 0 || index >= wordCount) return null;
  return { page: selection.page, from: index, to: index };
}

export interface Join {
  selection: Selection;
  text: string;
  caret: number;
}

/**
 * Backspace at the start of the field: the word before joins the selection when it is on the
 * same line, its text directly before the field's; null when the key keeps its own meaning.
 */
export function joinBefore(words: readonly LayoutWord[], edits: Edits, selection: Selection, fieldText: string): Join | null {
  const before = selection.from - 1;
  if (before < 0 || !sameLine(words[before], words[selection.from])) return null;
  const joined = currentText(words, edits, selection.page, before);
  return { selection: { ...selection, from: before }, text: joined + fieldText, caret: joined.length };
}

/** Delete at the end of the field: the same with the word after the selection. */
export function joinAfter(words: readonly LayoutWord[], edits: Edits, selection: Selection, fieldText: string): Join | null {
  const after = selection.to + 1;
  if (after >= words.length || !sameLine(words[selection.to], words[after])) return null;
  const joined = currentText(words, edits, selection.page, after);
  return { selection: { ...selection, to: after }, text: fieldText + joined, caret: fieldText.length };
}

/** The word under a point of the page drawn at `scale`; the last one listed wins where boxes overlap. */
export function wordAt(words: readonly LayoutWord[], scale: number, x: number, y: number): number {
  // Runs over every word of a crowded page on each pointer move: no allocation per word.
  for (let i = words.length - 1; i >= 0; i--) {
    const word = words[i];
    const left = word.x0 * scale;
    const top = word.top * scale;
    if (x < left || y < top) continue;
    const width = Math.max((word.x1 - word.x0) * scale, 2);
    const height = Math.max((word.bottom - word.top) * scale, word.size * scale, 8);
    if (x <= left + width && y <= top + height) return i;
  }
  return -1;
}

/** The indexes of a page's words that have an edit, in order. */
export function editedOnPage(edits: Edits, page: number): number[] {
  const prefix = `${page}:`;
  const indexes: number[] = [];
  for (const key of edits.keys()) if (key.startsWith(prefix)) indexes.push(Number(key.slice(prefix.length)));
  return indexes.sort((a, b) => a - b);
}
