/** Width of a text at a font size, in points, from the font's standard metrics (kerning included). */
export type MeasureText = (text: string, size: number) => number;

/** The page's media box size in points; marks are placed in its user space. */
export interface PageBox {
  width: number;
  height: number;
}

export const WATERMARK_FALLBACK_TEXT = "CONFIDENTIAL";
const WATERMARK_MAX_SIZE = 48;
const WATERMARK_MIN_SIZE = 10;

export interface TextPlacement {
  text: string;
  size: number;
  /** Start of the baseline. */
  x: number;
  y: number;
}

/**
 * The diagonal watermark: the largest size from 48 down to 10 at which the text spans at
 * most 0.9 of the page's diagonal, turned 45° about its start so that the middle of its
 * baseline sits on the centre of the page.
 */
export function placeWatermark(text: string, page: PageBox, measure: MeasureText): TextPlacement & { angle: number } {
  const measured = text === "" ? WATERMARK_FALLBACK_TEXT : text;
  const limit = 0.9 * Math.hypot(page.width, page.height);
  let size = WATERMARK_MAX_SIZE;
  while (size > WATERMARK_MIN_SIZE && measure(measured, size) > limit) size -= 1;
  const half = measure(measured, size) / 2;
  return {
    text,
    size,
    x: page.width / 2 - half * Math.cos(Math.PI / 4),
    y: page.height / 2 - half * Math.sin(Math.PI / 4),
    angle: 45,
  };
}

/** "{i} / {N}" at size 10, centred, baseline 18 points above the bottom edge. */
export function placePageNumber(pageNumber: number, pageCount: number, page: PageBox, measure: MeasureText): TextPlacement {
  const text = `${pageNumber} / ${pageCount}`;
  const size = 10;
  return { text, size, x: page.width / 2 - measure(text, size) / 2, y: 18 };
}

/** A Bates number right-aligned in the bottom right corner, its margin 1.4 font sizes. */
export function placeBatesNumber(text: string, page: PageBox, measure: MeasureText): TextPlacement {
  const size = Math.max(9, Math.round(0.02 * Math.min(page.width, page.height)));
  const margin = 1.4 * size;
  return { text, size, x: page.width - margin - measure(text, size), y: margin };
}
