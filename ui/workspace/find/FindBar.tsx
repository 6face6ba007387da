import { useEffect, useRef, type KeyboardEvent } from "react";
import { FIND_CLOSE_LABEL, FIND_NEXT_LABEL, FIND_PLACEHOLDER, FIND_PREV_LABEL, findCountText, findKeyAction } from "./find-bar";
import "./find.css";

export interface FindBarProps {
  term: string;
  onTerm: (term: string) => void;
  count: number;
  index: number;
  onNext: () => void;
  onPrev: () => void;
  onClose: () => void;
  /** Grows each time the find shortcut is pressed: the field takes focus again with its text selected. */
  focusRequest: number;
}

/** The bar that floats over the top of the reader while searching the document. */
export function FindBar({ term, onTerm, count, index, onNext, onPrev, onClose, focusRequest }: FindBarProps) {
  const field = useRef<HTMLInputElement>(null);

  useEffect(() => {
    field.current?.focus();
    field.current?.select();
  }, [focusRequest]);

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    const action = findKeyAction(event);
    if (!action) return;
    event.preventDefault();
    if (action === "next") onNext();
    else if (action === "prev") onPrev();
    else onClose();
  };

  return (
    <div className="find-bar" role="search">
      <input
        ref={field}
        className="find-bar__field"
        type="text"
        placeholder={FIND_PLACEHOLDER}
        aria-label={FIND_PLACEHOLDER}
        value={term}
        spellCheck={false}
        onChange={(event) => onTerm(event.target.value)}
        onKeyDown={onKeyDown}
      />
      <span className="find-bar__count" aria-live="polite">
        {findCountText(term, count, index)}
      </span>
      <button type="button" className="find-bar__button" title={FIND_PREV_LABEL} aria-label={FIND_PREV_LABEL} disabled={count === 0} onClick={onPrev}>
        ↑
      </button>
      <button type="button" className="find-bar__button" title={FIND_NEXT_LABEL} aria-label={FIND_NEXT_LABEL} disabled={count === 0} onClick={onNext}>
        ↓
      </button>
      <button type="button" className="find-bar__button" title={FIND_CLOSE_LABEL} aria-label={FIND_CLOSE_LABEL} onClick={onClose}>
        ✕
      </button>
    </div>
  );
}
