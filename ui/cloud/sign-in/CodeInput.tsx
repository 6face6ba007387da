import { useEffect, useRef, type ClipboardEvent, type KeyboardEvent } from "react";
import { backspaceIn, CODE_LENGTH, moveFocus, pasteCode, typeInto, type CodeStep } from "./code-input";

export interface CodeInputProps {
  code: string;
  onCode: (code: string) => void;
  /** A complete code, typed or pasted: sent at once. */
  onComplete: (code: string) => void;
  disabled?: boolean;
}

const BOXES = Array.from({ length: CODE_LENGTH }, (_, index) => index);

/** Six one-digit boxes for a second-factor code. */
export function CodeInput({ code, onCode, onComplete, disabled = false }: CodeInputProps) {
  const boxes = useRef<(HTMLInputElement | null)[]>([]);

  useEffect(() => {
    boxes.current[0]?.focus();
  }, []);

  const focusBox = (index: number) => {
    const box = boxes.current[index];
    box?.focus();
    box?.select();
  };

  const apply = (next: CodeStep | null) => {
    if (!next) return;
    onCode(next.code);
    focusBox(next.focus);
    if (next.submit) onComplete(next.code);
  };

  const onKeyDown = (index: number) => (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Backspace") {
      event.preventDefault();
      const next = backspaceIn(code, index);
      if (next) {
        onCode(next.code);
        focusBox(next.focus);
      }
    } else if (event.key === "ArrowLeft" || event.key === "ArrowRight") {
      event.preventDefault();
      focusBox(moveFocus(index, event.key === "ArrowLeft" ? -1 : 1));
    }
  };

  const onPaste = (event: ClipboardEvent<HTMLInputElement>) => {
    event.preventDefault();
    apply(pasteCode(event.clipboardData.getData("text")));
  };

  return (
    <div className="sign-in__code" role="group" aria-label="Verification code">
      {BOXES.map((index) => (
        <input
          key={index}
          ref={(element) => {
            boxes.current[index] = element;
          }}
          className="sign-in__code-box"
          type="text"
          inputMode="numeric"
          autoComplete="one-time-code"
          maxLength={1}
          aria-label={`Digit ${index + 1}`}
          value={code[index] ?? ""}
          disabled={disabled}
          onFocus={(event) => event.currentTarget.select()}
          onChange={(event) => apply(typeInto(code, index, event.currentTarget.value))}
          onKeyDown={onKeyDown(index)}
          onPaste={onPaste}
        />
      ))}
    </div>
  );
}
