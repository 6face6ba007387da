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

/** One page's matches, each with its place in the whole list (which is what `index` counts). */
export interface PageMatches {
  matches: readonly PageRect[];
  /** Place in the whole list of the page's first match; the page's matches follow one another. */
  first: number;
}

const NO_MATCHES: PageMatches = Object.freeze({ matches: Object.freeze([]) as readonly PageRect[], first: -1 });
const grouped = new WeakMap<readonly PageRect[], Map<number, PageMatches>>();

/**
 * The matches of one page, grouped once per list of matches: with 140,000 matches of a common
 * word, looking through all of them for every page drawn would cost every frame.
 */
export function matchesOnPage(matches: readonly PageRect[], page: number): PageMatches {
  let byPage = grouped.get(matches);
  if (!byPage) {
    byPage = new Map();
    matches.forEach((match, i) => {
      const group = byPage!.get(match.page);
      if (group) (group.matches as PageRect[]).push(match);
      else byPage!.set(match.page, { matches: [match], first: i });
    });
    grouped.set(matches, byPage);
  }
  return byPage.get(page) ?? NO_MATCHES;
}

/** The current match's place among its page's matches, or -1 when it is on another page. */
export function currentOnPage(group: PageMatches, index: number): number {
  const at = index - group.first;
  return group.first >= 0 && at >= 0 && at < group.matches.length ? at : -1;
}

/**
 * The highlight boxes of one page, in that page's displayed pixels. Matches are stored as
 * fractions of the page, so they stay on their text at any zoom.
 */
export function highlightBoxes(group: PageMatches, current: number, width: number, height: number): HighlightBox[] {
  return group.matches.map((match, i) => ({
    left: match.nx * width,
    top: match.ny * height,
    width: match.nw * width,
    height: match.nh * height,
    current: i === current,
  }));
}

/** The highlight boxes of one page for the find state: none while the bar is closed. */
export function pageHighlights(
  state: Pick<FindState, "open" | "matches" | "index">,
  page: number,
  width: number,
  height: number,
): HighlightBox[] {
  if (!state.open) return [];
  const group = matchesOnPage(state.matches, page);
  return highlightBoxes(group, currentOnPage(group, state.index), width, height);
}
