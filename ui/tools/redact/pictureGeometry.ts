// Where a redacted page's picture comes from: its size in pixels and the rectangles painted
// black in it. Pure arithmetic, so every size and edge case is checked without drawing.
import type { NormRect, PageRect } from "../../engine/types";

/** Pixels per point of a redacted page's picture (144 pixels per 72 points). */
export const REDACTION_SCALE = 2;
/** The largest picture of one page: it bounds the memory of a page, whatever its size. */
export const MAX_PICTURE_PIXELS = 4_000_000;
/** Paint added around each box, so that anti-aliased edges of what it covers go too. */
export const BOX_BLEED_PX = 1;
export const PAINT_COLOUR = "#000000";

export interface PictureSize {
  /** Pixels per point. */
  scale: number;
  width: number;
  height: number;
}

/**
 * The picture of a page displayed `wPt` by `hPt` points: at 2 pixels per point, or at the
 * scale that brings it down to about 4,000,000 pixels when it would hold more.
 */
export function pictureSize(wPt: number, hPt: number): PictureSize {
  if (!(wPt > 0 && hPt > 0 && Number.isFinite(wPt) && Number.isFinite(hPt))) {
    throw new Error(`A page of ${wPt} by ${hPt} points cannot be pictured.`);
  }
  let scale = REDACTION_SCALE;
  const area = wPt * scale * (hPt * scale);
  if (area > MAX_PICTURE_PIXELS) scale *= Math.sqrt(MAX_PICTURE_PIXELS / area);
  // Whole pixels as the renderer sizes its canvas: 1224.0000000001 is 1224.
  return { scale, width: Math.max(1, Math.ceil(wPt * scale - 1e-6)), height: Math.max(1, Math.ceil(hPt * scale - 1e-6)) };
}

export interface PixelRect {
  x: number;
  y: number;
  width: number;
  height: number;
}

/**
 * The pixels a box is painted over: the box with one pixel more on every side, clipped to
 * the picture (null when nothing of it is on the picture). A box given with a negative
 * width or height covers the same area as its mirror; a box that is not a number at all
 * is refused, since painting nothing where the user asked for black would be a silent leak.
 */
export function paintRect(box: NormRect, width: number, height: number): PixelRect | null {
  const values = [box.nx, box.ny, box.nw, box.nh];
  if (!values.every(Number.isFinite)) throw new Error("A redaction box has no valid position.");
  const left = Math.min(box.nx, box.nx + box.nw) * width - BOX_BLEED_PX;
  const top = Math.min(box.ny, box.ny + box.nh) * height - BOX_BLEED_PX;
  const right = left + Math.abs(box.nw) * width + 2 * BOX_BLEED_PX;
  const bottom = top + Math.abs(box.nh) * height + 2 * BOX_BLEED_PX;
  // Whole pixels outwards: a pixel the box touches at all is painted in full, never half
  // grey. Floating-point dust (8.9999999 for 9) does not count as touching.
  const x0 = Math.max(0, Math.floor(left + 1e-6));
  const y0 = Math.max(0, Math.floor(top + 1e-6));
  const x1 = Math.min(width, Math.ceil(right - 1e-6));
  const y1 = Math.min(height, Math.ceil(bottom - 1e-6));
  if (x1 <= x0 || y1 <= y0) return null;
  return { x: x0, y: y0, width: x1 - x0, height: y1 - y0 };
}

/**
 * The boxes of each page index that the document has, in the order given; boxes for pages
 * it does not have are left out.
 */
export function boxesByPage(boxes: readonly PageRect[], pageCount: number): Map<number, NormRect[]> {
  const groups = new Map<number, NormRect[]>();
  for (const { page, nx, ny, nw, nh } of boxes) {
    if (!Number.isInteger(page) || page < 0 || page >= pageCount) continue;
    const group = groups.get(page);
    if (group) group.push({ nx, ny, nw, nh });
    else groups.set(page, [{ nx, ny, nw, nh }]);
  }
  return groups;
}
