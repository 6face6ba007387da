import { useLayoutEffect, useRef, type KeyboardEvent } from "react";
import type { ScreenFont } from "./glyphs";
import { EDIT_FIELD_LABEL } from "./retypeTexts";
import type { ScreenBox } from "./wordEdits";

export type FieldMove = "next" | "previous";

export interface EditFieldProps {
  box: ScreenBox;
  font: ScreenFont;
  size: number;
  colour: string;
  value: string;
  /** Where the caret goes when the field appears; at most the end of the text. */
  caret: number | null;
  onChange: (text: string) => void;
  onEnd: () => void;
  onMove: (move: FieldMove) => void;
  onJoin: (side: "before" | "after", text: string) => boolean;
}

/** The one text field standing in for the selected words while they are typed over. */
export function EditField({ box, font, size, colour, value, caret, onChange, onEnd, onMove, onJoin }: EditFieldProps) {
  const input = useRef<HTMLInputElement>(null);
  useLayoutEffect(() => {
    const field = input.current;
    if (!field) return;
    field.focus({ preventScroll: true });
    if (caret !== null) {
      const at = Math.min(caret, field.value.length);
      field.setSelectionRange(at, at);
    }
    // Once, as the field appears: the caret is the user's afterwards.
  }, []);

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    const field = event.currentTarget;
    const collapsed = field.selectionStart === field.selectionEnd;
    const atStart = collapsed && field.selectionStart === 0;
    const atEnd = collapsed && field.selectionEnd === field.value.length;
    const take = () => {
      event.preventDefault();
      event.stopPropagation();
    };
    switch (event.key) {
      case "Enter":
      case "Escape":
        take();
        onEnd();
        return;
      case "Tab":
        take();
        onMove(event.shiftKey ? "previous" : "next");
        return;
      case "ArrowLeft":
        if (atStart && !event.shiftKey) {
          take();
          onMove("previous");
        }
        return;
      case "ArrowRight":
        if (atEnd && !event.shiftKey) {
          take();
          onMove("next");
        }
        return;
      case "Backspace":
        if (atStart && onJoin("before", field.value)) take();
        return;
      case "Delete":
        if (atEnd && onJoin("after", field.value)) take();
        return;
    }
  };

  return (
    <input
      ref={input}
      className="rt-field"
      aria-label={EDIT_FIELD_LABEL}
      spellCheck={false}
      value={value}
      style={{
        left: box.left,
        top: box.top,
        width: box.width,
        height: box.height,
        lineHeight: `${box.height}px`,
        fontFamily: font.family,
        fontWeight: font.weight,
        fontStyle: font.style,
        fontSize: size,
        color: colour,
      }}
      onChange={(event) => onChange(event.target.value)}
      onKeyDown={onKeyDown}
      onBlur={onEnd}
      onPointerDown={(event) => event.stopPropagation()}
    />
  );
}
