import type { NormRect } from "../../engine";

/** A box in PDF points: its lower-left corner and its size. */
export interface PointBox {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** Smallest rectangle side that is applied; anything thinner leaves the page as it was. */
export const MIN_APPLIED_SIDE = 0.02;
/** How close to the page's edges a rectangle may be and still count as the whole page. */
export const WHOLE_PAGE_TOLERANCE = 0.001;

export const INITIAL_CROP: NormRect = Object.freeze({ nx: 0.06, ny: 0.06, nw: 0.88, nh: 0.88 });
export const WHOLE_PAGE: NormRect = Object.freeze({ nx: 0, ny: 0, nw: 1, nh: 1 });

export function isWholePage(rect: NormRect): boolean {
  return (
    rect.nx <= WHOLE_PAGE_TOLERANCE &&
    rect.ny <= WHOLE_PAGE_TOLERANCE &&
    rect.nw >= 1 - WHOLE_PAGE_TOLERANCE &&
    rect.nh >= 1 - WHOLE_PAGE_TOLERANCE
  );
}

/** Whether cropping with this rectangle changes a page: not the whole page, and not too thin. */
export function cropApplies(rect: NormRect): boolean {
  return !isWholePage(rect) && rect.nw >= MIN_APPLIED_SIDE && rect.nh >= MIN_APPLIED_SIDE;
}

const clampUnit = (value: number): number => Math.min(1, Math.max(0, value));

/**
 * The new crop box for a rectangle drawn on the page as displayed. `box` is the page's current
 * crop box, so a second crop narrows the first; `rotation` is the page's /Rotate in 0..359.
 * The displayed edges are mapped back to fractions of the unrotated box: x from its left edge,
 * y from its bottom edge.
 */
export function croppedBox(box: PointBox, rotation: number, rect: NormRect): PointBox {
  const left = clampUnit(rect.nx);
  const right = clampUnit(rect.nx + rect.nw);
  const top = clampUnit(rect.ny);
  const bottom = clampUnit(rect.ny + rect.nh);
  let fx0: number, fx1: number, fy0: number, fy1: number;
  switch (rotation) {
    case 90:
      [fx0, fx1, fy0, fy1] = [top, bottom, left, right];
      break;
    case 180:
      [fx0, fx1, fy0, fy1] = [1 - right, 1 - left, top, bottom];
      break;
    case 270:
      [fx0, fx1, fy0, fy1] = [1 - bottom, 1 - top, 1 - right, 1 - left];
      break;
    default:
      [fx0, fx1, fy0, fy1] = [left, right, 1 - bottom, 1 - top];
  }
  return {
    x: box.x + fx0 * box.width,
    y: box.y + fy0 * box.height,
    width: (fx1 - fx0) * box.width,
    height: (fy1 - fy0) * box.height,
  };
}

/** The even-margin preset: the same margin, in percent of the page, on all four sides. */
export function evenMarginRect(percent: number): NormRect {
  const margin = percent / 100;
  return { nx: margin, ny: margin, nw: 1 - 2 * margin, nh: 1 - 2 * margin };
}

/** Auto-trim padding on each side, as a fraction of the page. */
export const TRIM_PADDING = 0.01;

/** The content's rectangle with a little room around it, never past the page's left and top. */
export function paddedTrim(content: NormRect): NormRect {
  return {
    nx: Math.max(0, content.nx - TRIM_PADDING),
    ny: Math.max(0, content.ny - TRIM_PADDING),
    nw: Math.min(1, content.nw + 2 * TRIM_PADDING),
    nh: Math.min(1, content.nh + 2 * TRIM_PADDING),
  };
}
