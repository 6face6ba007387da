/** The help card's rows: the keys as written on the card and what they do. */
export interface ShortcutRow {
  keys: string;
  action: string;
}

export interface ShortcutGroup {
  title: string;
  rows: readonly ShortcutRow[];
}

export const HELP_CARD_TITLE = "Keyboard shortcuts";
export const HELP_CARD_OPEN_LABEL = "Keyboard shortcuts";
export const HELP_CARD_HINT = "Every shortcut, with F1 or ? anywhere.";

export const SHORTCUT_GROUPS: readonly ShortcutGroup[] = [
  {
    title: "Documents",
    rows: [
      { keys: "Ctrl+O", action: "Open a PDF" },
      { keys: "Ctrl+S", action: "Save back to its file (asks where for a new document)" },
      { keys: "Ctrl+Shift+S", action: "Save as…" },
      { keys: "Ctrl+W", action: "Close the tab" },
      { keys: "Ctrl+Shift+T", action: "Reopen the last closed tab" },
      { keys: "Ctrl+Tab, Ctrl+PageDown", action: "Next tab" },
      { keys: "Ctrl+Shift+Tab, Ctrl+PageUp", action: "Previous tab" },
      { keys: "Ctrl+Z", action: "Undo" },
      { keys: "Ctrl+Shift+Z, Ctrl+Y", action: "Redo" },
      { keys: "Ctrl+F", action: "Find in document" },
      { keys: "Ctrl+P", action: "Print…" },
    ],
  },
  {
    title: "Reading",
    rows: [
      { keys: "Ctrl+C", action: "Copy the selected text" },
      { keys: "Home, End", action: "First page, last page" },
      { keys: "PageUp, PageDown, Space", action: "Scroll by a screen" },
      { keys: "Arrow keys", action: "Scroll a little" },
      { keys: "Ctrl+wheel", action: "Zoom around the pointer" },
    ],
  },
  {
    title: "Window",
    rows: [
      { keys: "Ctrl+plus, Ctrl+minus", action: "Larger or smaller interface" },
      { keys: "Ctrl+0", action: "Interface size back to 100%" },
      { keys: "F1, ?", action: "This card" },
    ],
  },
];
