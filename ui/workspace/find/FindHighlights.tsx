import { HIGHLIGHT_STYLE, type HighlightBox } from "./find-bar";
import "./find.css";

/** The matches on one page, laid over it; they let the mouse through to the page. */
export function FindHighlights({ boxes }: { boxes: readonly HighlightBox[] }) {
  return (
    <>
      {boxes.map((box, i) => (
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
}
