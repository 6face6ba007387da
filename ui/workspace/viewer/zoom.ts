/** Zoom 1 makes a page exactly as wide as the space the viewer has for pages. */
export const FIT_WIDTH_ZOOM = 1;
export const MIN_ZOOM = 0.25;
export const MAX_ZOOM = 4;
export const ZOOM_STEP = 0.15;

// Repeated 0.15 steps drift in binary floating point (1.15 + 0.15 = 1.2999999999999998);
// snapping keeps the steps exact enough to compare and to show.
const snap = (value: number) => Math.round(value * 1e6) / 1e6;

/** Any value brought into the viewer's range; a value that is not a number means fit width. */
export function clampZoom(zoom: number): number {
  if (!Number.isFinite(zoom)) return FIT_WIDTH_ZOOM;
  return snap(Math.min(MAX_ZOOM, Math.max(MIN_ZOOM, zoom)));
}

export function zoomIn(zoom: number): number {
  return clampZoom(clampZoom(zoom) + ZOOM_STEP);
}

export function zoomOut(zoom: number): number {
  return clampZoom(clampZoom(zoom) - ZOOM_STEP);
}

/** The toolbar's zoom label: the rounded percentage, as in "115%". */
export function zoomLabel(zoom: number): string {
  return `${Math.round(zoom * 100)}%`;
}
