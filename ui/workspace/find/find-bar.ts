import type { FindState } from "./find-controller";
import type { PageRect } from "../../engine/types";

export const FIND_PLACEHOLDER = "Find in document";
export const FIND_PREV_LABEL = "Previous (Shift+Enter)";
export const FIND_NEXT_LABEL = "Next (Enter)";
export const FIND_CLOSE_LABEL = "Close (Esc)";
/** The bar floats this far below the top edge of the reader. */
export const FIND_BAR_TOP = 12;

/** The count beside the field: nothing before anything is typed, then "2 / 7" or "No results". */
export function findCountText(term: string, count: number, index: number): string {
  if (term === "") return "";
  return count > 0 ? `${index + 1} / ${count}` : "No results";
}

export type FindKeyAction = "next" | "prev" | "close";

/** What a key in the field does; null leaves the key to the field. */
export function findKeyAction(event: { key: string; shiftKey: boolean }): FindKeyAction | null {
  if (event.key === "Enter") return event.shiftKey ? "prev" : "next";
  if (event.key === "Escape") return "close";
  return null;
}

export interface HighlightBox {
  left: number;
  top: number;
  width: number;
  height: number;
  current: boolean;
}

export const HIGHLIGHT_STYLE = Object.freeze({
  fill: "#facc1561",
  currentFill: "#f9731680",
  currentOutline: "1.5px solid rgba(234, 88, 12, 0.9)",
  radius: 6,
});

/**
 * The highlight boxes of one page, in that page's displayed pixels. Matches are stored as
 * fractions of the page, so they stay on their text at any zoom.
 */
export function pageHighlights(
  state: Pick<FindState, "open" | "matches" | "index">,
  page: number,
  width: number,
  height: number,
): HighlightBox[] {
  if (!state.open) return [];
  const boxes: HighlightBox[] = [];
  state.matches.forEach((match: PageRect, i) => {
    if (match.page !== page) return;
    boxes.push({
      left: match.nx * width,
      top: match.ny * height,
      width: match.nw * width,
      height: match.nh * height,
      current: i === state.index,
    });
  });
  return boxes;
}
