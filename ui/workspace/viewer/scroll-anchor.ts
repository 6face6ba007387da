import type { PageBox } from "./page-layout";

/** A reading position that survives a change of page size: a page and how far down it the view starts. */
export interface ScrollAnchor {
  index: number;
  /** Offset below the box's top as a fraction of its height; negative in the gap above it. */
  fraction: number;
}

type Box = Pick<PageBox, "top" | "height">;

/** The last box whose top is at or above the offset (binary search: long documents have thousands). */
function boxAtOrAbove(boxes: readonly Box[], offset: number): number {
  let low = 0;
  let high = boxes.length - 1;
  let found = 0;
  while (low <= high) {
    const mid = (low + high) >> 1;
    if (boxes[mid]!.top <= offset) {
      found = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return found;
}

export function anchorAt(boxes: readonly Box[], scrollTop: number): ScrollAnchor | null {
  if (boxes.length === 0) return null;
  const index = boxAtOrAbove(boxes, scrollTop);
  const box = boxes[index]!;
  return { index, fraction: box.height > 0 ? (scrollTop - box.top) / box.height : 0 };
}

/** Where to scroll so that the anchor's page shows at the same place within it. */
export function scrollTopFor(anchor: ScrollAnchor, boxes: readonly Box[]): number {
  const box = boxes[Math.min(anchor.index, boxes.length - 1)];
  if (!box) return 0;
  return Math.max(0, box.top + anchor.fraction * box.height);
}

/** Beyond this many view heights, a smooth scroll first jumps close to its target. */
export const LONG_JUMP_VIEWS = 3;

/**
 * Where a smooth scroll to `target` should start. A long way is jumped over first, so that the
 * pages flown past are not all drawn; null means scroll smoothly from where the view is.
 */
export function smoothScrollStart(current: number, target: number, viewHeight: number): number | null {
  const distance = target - current;
  if (Math.abs(distance) <= LONG_JUMP_VIEWS * viewHeight) return null;
  return distance > 0 ? target - viewHeight : target + viewHeight;
}
