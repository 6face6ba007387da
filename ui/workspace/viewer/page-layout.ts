import type { PageMeta } from "../../engine/types";

/** Geometry of the page column: one centred column of equally wide pages. */
export const PAGE_GAP = 20;
export const COLUMN_PADDING_Y = 32;
export const COLUMN_PADDING_X = 24;
/** Inner width minus this is the width pages may take (both paddings plus room for the scroll bar). */
export const WIDTH_INSET = 56;
/** The width pages are laid out for until the viewer has been measured. */
export const UNMEASURED_AVAILABLE_WIDTH = 800;
export const MIN_PAGE_WIDTH = 240;
/** Pages are drawn once they come this close to the visible area, above or below. */
export const NEAR_MARGIN = 600;

export interface PageBox {
  index: number;
  /** Offset of the box's top within the scrolling column, padding included. */
  top: number;
  width: number;
  height: number;
}

export interface ColumnLayout {
  boxes: PageBox[];
  /** Scroll length of the whole column, padding included. */
  height: number;
}

/** The width the viewer gives pages at zoom 1; null when the viewer has not been measured yet. */
export function availableWidth(innerWidth: number | null | undefined): number {
  if (innerWidth == null || !Number.isFinite(innerWidth)) return UNMEASURED_AVAILABLE_WIDTH;
  return Math.max(0, innerWidth - WIDTH_INSET);
}

/** Every page is shown this wide, however narrow the window or small the zoom. */
export function pageDisplayWidth(available: number, zoom: number): number {
  return Math.max(MIN_PAGE_WIDTH, available * zoom);
}

/** A page keeps its own aspect ratio at the common width; a page without width shows as a square. */
export function pageDisplayHeight(width: number, meta: Pick<PageMeta, "wPt" | "hPt">): number {
  if (!(meta.wPt > 0) || !(meta.hPt > 0)) return width;
  return (width * meta.hPt) / meta.wPt;
}

/** Box sizes and offsets for every page before any image exists, so the scroll length is right from the start. */
export function layoutColumn(metas: readonly Pick<PageMeta, "wPt" | "hPt">[], width: number): ColumnLayout {
  const boxes: PageBox[] = [];
  let y = COLUMN_PADDING_Y;
  metas.forEach((meta, index) => {
    if (index > 0) y += PAGE_GAP;
    const height = pageDisplayHeight(width, meta);
    boxes.push({ index, top: y, width, height });
    y += height;
  });
  return { boxes, height: y + COLUMN_PADDING_Y };
}

/**
 * The current page: the one whose box top is nearest the scroll offset. Ties go to the earlier
 * page; with no pages the answer is -1.
 */
export function nearestPage(boxTops: readonly number[], scrollTop: number): number {
  if (boxTops.length === 0) return -1;
  // Tops grow down the column: find the first top at or below the offset, then compare it with the one above.
  let low = 0;
  let high = boxTops.length;
  while (low < high) {
    const mid = (low + high) >> 1;
    if (boxTops[mid]! < scrollTop) low = mid + 1;
    else high = mid;
  }
  if (low === 0) return 0;
  if (low === boxTops.length) return boxTops.length - 1;
  return scrollTop - boxTops[low - 1]! <= boxTops[low]! - scrollTop ? low - 1 : low;
}

/**
 * Pages whose boxes meet the visible area widened by `margin` above and below: the ones to draw.
 * Touching edges count, as they do for an intersection observer.
 */
export function pagesNear(
  boxes: readonly Pick<PageBox, "index" | "top" | "height">[],
  scrollTop: number,
  viewportHeight: number,
  margin: number = NEAR_MARGIN,
): number[] {
  const from = scrollTop - margin;
  const to = scrollTop + viewportHeight + margin;
  // Boxes stand in order down the column: skip to the first that may reach the area.
  let low = 0;
  let high = boxes.length;
  while (low < high) {
    const mid = (low + high) >> 1;
    if (boxes[mid]!.top + boxes[mid]!.height < from) low = mid + 1;
    else high = mid;
  }
  const near: number[] = [];
  for (let i = low; i < boxes.length && boxes[i]!.top <= to; i++) {
    if (boxes[i]!.top + boxes[i]!.height >= from) near.push(boxes[i]!.index);
  }
  return near;
}

/** How far a box is from the visible area, in pixels; 0 when any of it shows. */
export function distanceFromView(box: Pick<PageBox, "top" | "height">, scrollTop: number, viewportHeight: number): number {
  if (box.top + box.height < scrollTop) return scrollTop - (box.top + box.height);
  if (box.top > scrollTop + viewportHeight) return box.top - (scrollTop + viewportHeight);
  return 0;
}
