import { memo } from "react";
import { HIGHLIGHT_STYLE, highlightBoxes, type PageMatches } from "./find-bar";
import "./find.css";

export interface FindHighlightsProps {
  group: PageMatches;
  /** The current match's place among this page's matches; -1 when it is elsewhere. */
  current: number;
  width: number;
  height: number;
}

/**
 * The matches on one page, laid over it; they let the mouse through to the page. Memoised on
 * the page's own matches: moving to the next match redraws only the pages it leaves and enters.
 */
export const FindHighlights = memo(function FindHighlights({ group, current, width, height }: FindHighlightsProps) {
  return (
    <>
      {highlightBoxes(group, current, width, height).map((box, i) => (
        <div
          key={i}
          className={box.current ? "find-highlight is-current" : "find-highlight"}
          style={{
            left: box.left,
            top: box.top,
            width: box.width,
            height: box.height,
            borderRadius: HIGHLIGHT_STYLE.radius,
            background: box.current ? HIGHLIGHT_STYLE.currentFill : HIGHLIGHT_STYLE.fill,
            outline: box.current ? HIGHLIGHT_STYLE.currentOutline : undefined,
          }}
        />
      ))}
    </>
  );
});
