import type { NormRect, TextSpan } from "../types";

/** Text turned further than this from horizontal takes no part in search. */
const STRAIGHT_TOLERANCE = 0.05;
/** Spans whose tops differ by at most this share of the larger font size sit on one line. */
const SAME_LINE_FACTOR = 0.6;
/** A gap wider than this share of the previous span's font size reads as a space. */
const SPACE_FACTOR = 0.25;
/** Glyphs reach this far below their top, as a share of the font size. */
const GLYPH_HEIGHT_FACTOR = 1.15;
const PAD_X = 2;
const PAD_Y = 1;

export interface Segment {
  span: TextSpan;
  /** Half-open range [start, end) of the span's string in the joined text. */
  start: number;
  end: number;
}

export interface JoinedLine {
  text: string;
  segments: Segment[];
}

export interface Box {
  x0: number;
  top: number;
  x1: number;
  bottom: number;
}

/** The term as a regular-expression source that matches only its own characters. */
export function literalPattern(term: string): string {
  return term.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

/** Straight, non-empty spans grouped into lines, each ordered left to right, lines top to bottom. */
export function groupLines(spans: readonly TextSpan[]): TextSpan[][] {
  const straight = spans
    .filter((span) => Math.abs(span.angle) < STRAIGHT_TOLERANCE && span.str !== "")
    .sort((p, q) => p.top - q.top || p.left - q.left);
  const lines: TextSpan[][] = [];
  const lastAdded: TextSpan[] = [];
  for (const span of straight) {
    const lineIndex = lastAdded.findIndex(
      (last) => Math.abs(last.top - span.top) <= SAME_LINE_FACTOR * Math.max(last.fontSize, span.fontSize),
    );
    if (lineIndex < 0) {
      lines.push([span]);
      lastAdded.push(span);
    } else {
      lines[lineIndex].push(span);
      lastAdded[lineIndex] = span;
    }
  }
  for (const line of lines) line.sort((p, q) => p.left - q.left);
  return lines;
}

/** The line's text, with a space wherever the gap to the previous span is wide. */
export function joinLine(line: readonly TextSpan[]): JoinedLine {
  let text = "";
  const segments: Segment[] = [];
  line.forEach((span, index) => {
    if (index > 0) {
      const previous = line[index - 1];
      if (span.left - (previous.left + previous.width) > SPACE_FACTOR * previous.fontSize) text += " ";
    }
    const start = text.length;
    text += span.str;
    segments.push({ span, start, end: text.length });
  });
  return { text, segments };
}

/** The box covering characters [from, to) of a joined line; glyphs within a span share its width equally. */
export function rangeBox(segments: readonly Segment[], from: number, to: number): Box | null {
  let x0 = Infinity;
  let x1 = -Infinity;
  let top = Infinity;
  let bottom = -Infinity;
  for (const { span, start, end } of segments) {
    const overlapStart = Math.max(from, start);
    const overlapEnd = Math.min(to, end);
    if (overlapStart >= overlapEnd) continue;
    const length = end - start || 1;
    const left = span.left + ((overlapStart - start) / length) * span.width;
    const right = span.left + ((overlapEnd - start) / length) * span.width;
    x0 = Math.min(x0, left, right);
    x1 = Math.max(x1, left, right);
    top = Math.min(top, span.top);
    bottom = Math.max(bottom, span.top + span.fontSize * GLYPH_HEIGHT_FACTOR);
  }
  if (!(x1 > x0)) return null;
  return { x0, top, x1, bottom };
}

/** The padded box as fractions of a page of `width` × `height` pixels, kept inside the page. */
export function boxToRect(box: Box, width: number, height: number): NormRect | null {
  const w = width || 1;
  const h = height || 1;
  const nx = Math.max(0, (box.x0 - PAD_X) / w);
  const ny = Math.max(0, (box.top - PAD_Y) / h);
  const nw = Math.min(1 - nx, (box.x1 - box.x0 + 2 * PAD_X) / w);
  const nh = Math.min(1 - ny, (box.bottom - box.top + 2 * PAD_Y) / h);
  if (!(nw > 0) || !(nh > 0)) return null;
  return { nx, ny, nw, nh };
}
