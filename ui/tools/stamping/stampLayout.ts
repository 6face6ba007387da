import type { MeasureText, PageBox } from "./placement";

/** The boxed stamp on one page; x, y is the lower-left corner of the box. */
export interface StampLayout {
  lines: string[];
  size: number;
  x: number;
  y: number;
  boxW: number;
  boxH: number;
  lineH: number;
  padX: number;
  padY: number;
}

export const STAMP_FALLBACK_TEXT = "CONFIDENTIAL";
const STAMP_MIN_SIZE = 8;

/** The text a stamp shows: trimmed, "CONFIDENTIAL" when nothing is left, in capitals. */
export function stampText(text: string): string {
  return (text.trim() || STAMP_FALLBACK_TEXT).toUpperCase();
}

/**
 * Sizes the stamp to fit half the page's width (shrinking to 8 at the least, then
 * wrapping) and puts the box in the top right corner, one font size from the edges.
 */
export function layoutStamp(text: string, page: PageBox, measure: MeasureText): StampLayout {
  const shown = stampText(text);
  const baseSize = Math.max(12, Math.round(0.028 * Math.min(page.width, page.height)));
  const maxBoxW = 0.5 * page.width;

  let size = baseSize;
  while (size > STAMP_MIN_SIZE && measure(shown, size) + size > maxBoxW) size -= 1;

  const padX = 0.5 * size;
  const lines = measure(shown, size) + 2 * padX > maxBoxW ? wrapStampText(shown, size, maxBoxW - 2 * padX, measure) : [shown];

  const padY = 0.35 * size;
  const lineH = 1.25 * size;
  const boxW = Math.max(...lines.map((line) => measure(line, size))) + 2 * padX;
  const boxH = lineH * lines.length + 2 * padY - (lineH - size);
  return {
    lines,
    size,
    x: Math.max(size, page.width - boxW - size),
    y: Math.max(size, page.height - boxH - size),
    boxW,
    boxH,
    lineH,
    padX,
    padY,
  };
}

/** Baseline of line k (from 0) inside the box. */
export function stampLineBaseline(layout: StampLayout, k: number): number {
  return layout.y + layout.boxH - layout.padY - layout.size - k * layout.lineH + 0.2 * layout.size;
}

/**
 * Greedy word wrap to lines no wider than `maxWidth`; a word too wide on its own is
 * broken between characters. Text with no words comes back whole as one line.
 */
export function wrapStampText(text: string, size: number, maxWidth: number, measure: MeasureText): string[] {
  const fits = (candidate: string) => measure(candidate, size) <= maxWidth;
  const lines: string[] = [];
  let current = "";
  for (const word of text.split(/\s+/).filter((w) => w !== "")) {
    const candidate = current === "" ? word : `${current} ${word}`;
    if (fits(candidate)) {
      current = candidate;
      continue;
    }
    if (current !== "") lines.push(current);
    if (fits(word)) {
      current = word;
      continue;
    }
    let piece = "";
    for (const char of word) {
      if (piece !== "" && !fits(piece + char)) {
        lines.push(piece);
        piece = char;
      } else {
        piece += char;
      }
    }
    current = piece;
  }
  if (current !== "") lines.push(current);
  return lines.length > 0 ? lines : [text];
}
