// Pointer positions and rectangles on one page overlay, in fractions of the displayed page.
import type { NormRect } from "../../engine/types";
import { SIGNATURE_ASPECT, SIGNATURE_WIDTH, SMALLEST_BAND, SMALLEST_RESIZE, type NormPoint } from "./markupTypes";

export interface Area {
  left: number;
  top: number;
  width: number;
  height: number;
}

/** A pointer at client coordinates, as a point of the overlay shown in `area`. */
export function pointIn(area: Area, clientX: number, clientY: number): NormPoint {
  return { nx: (clientX - area.left) / area.width, ny: (clientY - area.top) / area.height };
}

const clamp01 = (value: number) => Math.min(1, Math.max(0, value));

/** The rectangle spanned by two points, whichever way the drag went. */
export function spannedRect(a: NormPoint, b: NormPoint): NormRect {
  return { nx: Math.min(a.nx, b.nx), ny: Math.min(a.ny, b.ny), nw: Math.abs(a.nx - b.nx), nh: Math.abs(a.ny - b.ny) };
}

/** A drag band too small to keep: narrower than 0.008 or lower than 0.006 of the page. */
export function bandTooSmall(rect: NormRect): boolean {
  return rect.nw < SMALLEST_BAND.nw || rect.nh < SMALLEST_BAND.nh;
}

/** A rectangle moved so its top-left corner is the pointer less the grab offset, kept on the page. */
export function movedRect(rect: NormRect, pointer: NormPoint, grab: NormPoint): NormRect {
  return {
    ...rect,
    nx: Math.min(Math.max(0, pointer.nx - grab.nx), Math.max(0, 1 - rect.nw)),
    ny: Math.min(Math.max(0, pointer.ny - grab.ny), Math.max(0, 1 - rect.nh)),
  };
}

export type Corner = "tl" | "tr" | "bl" | "br";
export const CORNERS: readonly Corner[] = ["tl", "tr", "bl", "br"];

/** The corner opposite the one grabbed: it stays where it is while resizing. */
export function anchorFor(rect: NormRect, corner: Corner): NormPoint {
  return {
    nx: corner === "tl" || corner === "bl" ? rect.nx + rect.nw : rect.nx,
    ny: corner === "tl" || corner === "tr" ? rect.ny + rect.nh : rect.ny,
  };
}

/** One side of a resized rectangle: from the anchor towards the pointer, at least `least` long, within 0..1. */
function side(anchor: number, pointer: number, least: number): [number, number] {
  const a = clamp01(anchor);
  const p = clamp01(pointer);
  const towardsLow = p < a;
  let low = Math.min(a, p);
  let high = Math.max(a, p);
  if (high - low < least) {
    if (towardsLow) low = high - least;
    else high = low + least;
    // Against an edge the small side grows the other way instead.
    if (low < 0) [low, high] = [0, least];
    if (high > 1) [low, high] = [1 - least, 1];
  }
  return [low, high - low];
}

/** The rectangle spanned by the anchor and the pointer, on the page, never smaller than 0.012 × 0.01. */
export function resizedRect(anchor: NormPoint, pointer: NormPoint): NormRect {
  const [nx, nw] = side(anchor.nx, pointer.nx, SMALLEST_RESIZE.nw);
  const [ny, nh] = side(anchor.ny, pointer.ny, SMALLEST_RESIZE.nh);
  return { nx, ny, nw, nh };
}

/** A signature placed by a click: its top-left corner at the point, 0.26 of the page wide. */
export function placedSignature(point: NormPoint, pageWidthPx: number, pageHeightPx: number): NormRect {
  return { nx: point.nx, ny: point.ny, nw: SIGNATURE_WIDTH, nh: SIGNATURE_WIDTH * (pageWidthPx / pageHeightPx) * SIGNATURE_ASPECT };
}
