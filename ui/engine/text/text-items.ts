import type { TextPage, TextSpan } from "../types";

/** A PDF matrix [a, b, c, d, e, f]. */
export type Matrix = readonly [number, number, number, number, number, number];

/** V × T: a point goes through T first, then through V. */
export function multiplyMatrices(v: Matrix, t: Matrix): Matrix {
  return [
    v[0] * t[0] + v[2] * t[1],
    v[1] * t[0] + v[3] * t[1],
    v[0] * t[2] + v[2] * t[3],
    v[1] * t[2] + v[3] * t[3],
    v[0] * t[4] + v[2] * t[5] + v[4],
    v[1] * t[4] + v[3] * t[5] + v[5],
  ];
}

/** The library's text item, loosely: marked-content items have neither string nor transform. */
export interface RawTextItem {
  str?: unknown;
  transform?: unknown;
  width?: unknown;
  hasEOL?: unknown;
}

function isMatrix(value: unknown): value is Matrix {
  return Array.isArray(value) && value.length >= 6 && value.slice(0, 6).every((n) => typeof n === "number");
}

/** The span of one text item in viewport pixels, or nothing for an item without text or position. */
export function spanOfItem(item: RawTextItem, viewport: Matrix, scale: number): TextSpan | null {
  if (typeof item.str !== "string" || !isMatrix(item.transform)) return null;
  const [a, b, c, d, e, f] = multiplyMatrices(viewport, item.transform);
  const fontSize = Math.hypot(c, d);
  const width = typeof item.width === "number" ? item.width : 0;
  return { str: item.str, left: e, top: f - fontSize, width: width * scale, fontSize, angle: Math.atan2(b, a) };
}

/** A page's spans and plain text: each item's string, with a line feed where the library ends a line. */
export function textPageOf(items: readonly RawTextItem[], viewport: Matrix, scale: number, width: number, height: number): TextPage {
  const spans: TextSpan[] = [];
  let text = "";
  for (const item of items) {
    const span = spanOfItem(item, viewport, scale);
    if (!span) continue;
    spans.push(span);
    text += span.str;
    if (item.hasEOL === true) text += "\n";
  }
  return { width, height, spans, text };
}
