/**
 * Keyboard handling of the document tabs. Position 0 is the Home tab, positions 1..n the
 * documents in opening order.
 */
export type TabKeyEffect =
  /** Select the tab at this position and move focus to it. */
  | { kind: "select"; position: number }
  /** Close the document at this position (its close dialog may ask first). */
  | { kind: "close"; position: number }
  | null;

export function tabKeyEffect(key: string, position: number, documentCount: number): TabKeyEffect {
  const count = documentCount + 1;
  switch (key) {
    case "ArrowRight":
      return { kind: "select", position: (position + 1) % count };
    case "ArrowLeft":
      return { kind: "select", position: (position - 1 + count) % count };
    case "Home":
      return { kind: "select", position: 0 };
    case "End":
      return { kind: "select", position: count - 1 };
    case "Delete":
    case "Backspace":
      return position > 0 ? { kind: "close", position } : null;
    default:
      return null;
  }
}

/** The accessible name of a document tab: a dirty one says so. */
export function documentTabLabel(name: string, dirty: boolean): string {
  return dirty ? `${name}, unsaved changes` : name;
}

export const HOME_TAB_TITLE = "Home: recent files, your Drive and all tools";
export const TABS_LABEL = "Home and open documents";
export const ADD_DOCUMENT_LABEL = "Add a document";
