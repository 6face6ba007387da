import type { NormRect } from "../../engine";

/** Smallest side a rectangle can be dragged down to. */
export const MIN_DRAG_SIDE = 0.05;

export type Corner = "tl" | "tr" | "bl" | "br";
/** What a pointer-down started: moving the whole rectangle, or resizing it by one corner. */
export type DragKind = "move" | Corner;

const clamp = (value: number, low: number, high: number): number => Math.min(high, Math.max(low, value));

/**
 * The rectangle after the pointer travelled (dx, dy), in fractions of the page, since the drag
 * started on `start`. A move keeps the size and stays on the page; a resize moves the corner's
 * two edges, each kept on the page, and the dragged side gives way at the smallest size.
 */
export function draggedRect(kind: DragKind, start: NormRect, dx: number, dy: number): NormRect {
  if (kind === "move") {
    return {
      nx: clamp(start.nx + dx, 0, 1 - start.nw),
      ny: clamp(start.ny + dy, 0, 1 - start.nh),
      nw: start.nw,
      nh: start.nh,
    };
  }
  const leftSide = kind === "tl" || kind === "bl";
  const topSide = kind === "tl" || kind === "tr";
  let left = start.nx;
  let right = start.nx + start.nw;
  let top = start.ny;
  let bottom = start.ny + start.nh;
  if (leftSide) left = clamp(left + dx, 0, 1);
  else right = clamp(right + dx, 0, 1);
  if (topSide) top = clamp(top + dy, 0, 1);
  else bottom = clamp(bottom + dy, 0, 1);
  if (right - left < MIN_DRAG_SIDE) {
    if (leftSide) left = right - MIN_DRAG_SIDE;
    else right = left + MIN_DRAG_SIDE;
  }
  if (bottom - top < MIN_DRAG_SIDE) {
    if (topSide) top = bottom - MIN_DRAG_SIDE;
    else bottom = top + MIN_DRAG_SIDE;
  }
  return { nx: left, ny: top, nw: right - left, nh: bottom - top };
}
