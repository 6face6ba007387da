import { useEffect, useRef } from "react";

/** Whether the keyboard focus is somewhere that takes typing. */
export function typingInto(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  return target.isContentEditable || target.closest("input, textarea, select") !== null;
}

/** Delete and Backspace remove the selection while the focus is not in a text field. */
export function useDeleteKey(active: boolean, onDelete: () => void): void {
  const latest = useRef(onDelete);
  latest.current = onDelete;
  useEffect(() => {
    if (!active) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Delete" && event.key !== "Backspace") return;
      if (typingInto(event.target) || typingInto(document.activeElement)) return;
      event.preventDefault();
      latest.current();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [active]);
}
