import type { PageBox } from "./page-layout";
import { anchorAt, scrollTopFor, type ScrollAnchor } from "./scroll-anchor";
import { COLUMN_PADDING_X } from "./page-layout";

type Box = Pick<PageBox, "top" | "height">;

/** The point under the pointer, kept there while the pages change size. */
export interface PointerAnchor {
  /** The page and how far down it the pointer is. */
  vertical: ScrollAnchor;
  /** How far across the page the pointer is, as a fraction of its width. */
  across: number;
  /** The pointer's place in the view, in pixels from its top left corner. */
  pointerX: number;
  pointerY: number;
}

export interface ViewScroll {
  top: number;
  left: number;
  /** The view's inner width. */
  width: number;
}

/** The column is at least as wide as the view and centres its pages. */
function pageLeft(pageWidth: number, viewWidth: number): number {
  const columnWidth = Math.max(viewWidth, pageWidth + 2 * COLUMN_PADDING_X);
  return columnWidth / 2 - pageWidth / 2;
}

export function pointerAnchorAt(boxes: readonly Box[], pageWidth: number, view: ViewScroll, pointerX: number, pointerY: number): PointerAnchor | null {
  const vertical = anchorAt(boxes, view.top + pointerY);
  if (!vertical || !(pageWidth > 0)) return null;
  const across = (view.left + pointerX - pageLeft(pageWidth, view.width)) / pageWidth;
  return { vertical, across, pointerX, pointerY };
}

/** Where to scroll so that the anchored point is under the pointer again at the new page size. */
export function scrollForPointerAnchor(anchor: PointerAnchor, boxes: readonly Box[], pageWidth: number, viewWidth: number): { top: number; left: number } {
  const top = Math.max(0, scrollTopFor(anchor.vertical, boxes) - anchor.pointerY);
  const left = Math.max(0, pageLeft(pageWidth, viewWidth) + anchor.across * pageWidth - anchor.pointerX);
  return { top, left };
}

/** Wheel travel, in pixels, that makes one zoom step; a touchpad's small deltas add up to it. */
export const WHEEL_PIXELS_PER_STEP = 60;
const LINE_PIXELS = 40;
const PAGE_PIXELS = 400;

/**
 * Adds one wheel event to the travel gathered so far and gives the zoom steps it makes (positive
 * zooms in: wheel away from the user) with the travel left over.
 */
export function wheelZoomSteps(gathered: number, deltaY: number, deltaMode: number): { steps: number; rest: number } {
  const pixels = deltaMode === 1 ? deltaY * LINE_PIXELS : deltaMode === 2 ? deltaY * PAGE_PIXELS : deltaY;
  const total = gathered - pixels;
  const steps = Math.trunc(total / WHEEL_PIXELS_PER_STEP);
  return { steps, rest: total - steps * WHEEL_PIXELS_PER_STEP };
}
