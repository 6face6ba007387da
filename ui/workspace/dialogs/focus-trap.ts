// Which elements a modal dialog lets Tab reach, and where Tab goes at the dialog's edges.

const FOCUSABLE_SELECTOR = [
  "a[href]",
  "button:not([disabled])",
  'input:not([type="hidden"]):not([disabled])',
  "select:not([disabled])",
  "textarea:not([disabled])",
  '[tabindex]:not([tabindex="-1"])',
].join(", ");

/** Focusable elements inside the container, in document order; hidden ones count only while focused. */
export function focusableIn(container: HTMLElement): HTMLElement[] {
  const active = container.ownerDocument.activeElement;
  return Array.from(container.querySelectorAll<HTMLElement>(FOCUSABLE_SELECTOR)).filter(
    (element) => element === active || element.getClientRects().length > 0,
  );
}

export type TabMove =
  /** Swallow the key: nothing inside can take focus. */
  | { kind: "stay" }
  /** Move focus to the focusable element with this index. */
  | { kind: "focus"; index: number }
  /** Let the browser move focus as usual: it stays inside. */
  | { kind: "default" };

/**
 * Where Tab (or Shift+Tab) takes focus, given how many elements can take it and the index of
 * the focused one among them: -1 when focus is elsewhere (outside the dialog, or on the dialog
 * itself, from where the browser's own Shift+Tab would leave it).
 */
export function tabMove(count: number, focusedIndex: number, backwards: boolean): TabMove {
  if (count === 0) return { kind: "stay" };
  if (focusedIndex < 0) return { kind: "focus", index: backwards ? count - 1 : 0 };
  if (backwards && focusedIndex === 0) return { kind: "focus", index: count - 1 };
  if (!backwards && focusedIndex === count - 1) return { kind: "focus", index: 0 };
  return { kind: "default" };
}
