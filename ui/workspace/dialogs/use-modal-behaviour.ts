import { useEffect, useRef, useState, type RefObject } from "react";
import { focusableIn, tabMove } from "./focus-trap";
import { isTopModal, pushModal, removeModal } from "./modal-stack";

/**
 * Focus in, keyboard trap and focus back for a modal dialog element: focus moves into the
 * dialog when it opens and returns where it was when it closes; Escape closes it (when it may
 * be closed) before any other listener sees the key; Tab stays inside.
 */
export function useModalBehaviour(dialogRef: RefObject<HTMLElement | null>, onClose: () => void, closable: boolean): void {
  const latest = useRef({ onClose, closable });
  useEffect(() => {
    latest.current = { onClose, closable };
  });
  // Taken while rendering, before a child's autoFocus moves focus into the dialog.
  const [previous] = useState(() => (document.activeElement instanceof HTMLElement ? document.activeElement : null));

  useEffect(() => {
    const dialog = dialogRef.current;
    if (!dialog) return;
    const token = {};
    pushModal(token);
    const document = dialog.ownerDocument;
    if (!dialog.contains(document.activeElement)) (focusableIn(dialog)[0] ?? dialog).focus();

    const onKeyDown = (event: KeyboardEvent) => {
      if (!isTopModal(token)) return;
      if (event.key === "Escape") {
        if (!latest.current.closable) return;
        event.preventDefault();
        event.stopImmediatePropagation();
        latest.current.onClose();
      } else if (event.key === "Tab") {
        const items = focusableIn(dialog);
        const move = tabMove(items.length, items.indexOf(document.activeElement as HTMLElement), event.shiftKey);
        if (move.kind === "default") return;
        event.preventDefault();
        if (move.kind === "focus") items[move.index].focus();
      }
    };
    // Capturing on the window runs before listeners on the page's elements.
    window.addEventListener("keydown", onKeyDown, true);
    return () => {
      window.removeEventListener("keydown", onKeyDown, true);
      removeModal(token);
      if (previous?.isConnected) previous.focus();
    };
  }, [dialogRef, previous]);
}
