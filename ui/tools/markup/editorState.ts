// The editor dock's state and every change to it, without React: the item list (creation
// order is drawing order), the redo list, the selection, the active text item and the pens.
import {
  DEFAULT_HIGHLIGHT_COLOUR,
  DEFAULT_TEXT_COLOUR,
  TEXT_SIZE,
  type BoxItem,
  type FontFamily,
  type MarkupItem,
  type MarkupMode,
  type MarkupTool,
  type TextItem,
} from "./markupTypes";
import type { NormRect } from "../../engine/types";

export interface EditorState {
  items: MarkupItem[];
  redo: MarkupItem[];
  selectedId: string | null;
  activeTextId: string | null;
  tool: MarkupTool;
  textColour: string;
  highlightColour: string;
  size: number;
  family: FontFamily;
}

export const TOOLS_OF_MODE: Readonly<Record<MarkupMode, readonly { tool: MarkupTool; label: string }[]>> = {
  edit: [
    { tool: "text", label: "Text" },
    { tool: "pen", label: "Pen" },
    { tool: "highlight", label: "Highlight" },
  ],
  sign: [
    { tool: "signature", label: "Signature" },
    { tool: "text", label: "Text" },
  ],
  redact: [{ tool: "box", label: "Box" }],
};

export function defaultTool(mode: MarkupMode): MarkupTool {
  return TOOLS_OF_MODE[mode][0].tool;
}

export function initialEditorState(mode: MarkupMode): EditorState {
  return {
    items: [],
    redo: [],
    selectedId: null,
    activeTextId: null,
    tool: defaultTool(mode),
    textColour: DEFAULT_TEXT_COLOUR,
    highlightColour: DEFAULT_HIGHLIGHT_COLOUR,
    size: TEXT_SIZE.initial,
    family: "helvetica",
  };
}

export type EditorAction =
  | { type: "mode"; mode: MarkupMode }
  | { type: "tool"; tool: MarkupTool }
  /** A new item; box and image items are selected, a text item becomes the active one. */
  | { type: "add"; item: MarkupItem }
  /** Several boxes at once (every match of a search); nothing is selected. */
  | { type: "add-boxes"; items: BoxItem[] }
  | { type: "text"; id: string; text: string }
  | { type: "rect"; id: string; rect: NormRect }
  | { type: "select"; id: string | null }
  | { type: "focus-text"; id: string }
  /** A text field lost the focus: an empty or blank text goes. */
  | { type: "blur-text"; id: string }
  /** The item's own remove button: the redo list is emptied. */
  | { type: "remove"; id: string }
  /** Delete or Backspace outside a text field: the selected item goes, redo is kept. */
  | { type: "delete-selected" }
  | { type: "undo" }
  | { type: "redo" }
  | { type: "clear" }
  | { type: "colour"; colour: string }
  | { type: "family"; family: FontFamily }
  | { type: "size"; size: number };

/** What the size field makes of a typed value: 6..200, and 6 for an empty or non-numeric entry. */
export function sizeFromEntry(entry: string): number {
  const value = Number.parseFloat(entry);
  if (!Number.isFinite(value)) return TEXT_SIZE.min;
  return Math.min(TEXT_SIZE.max, Math.max(TEXT_SIZE.min, value));
}

function isSelectable(item: MarkupItem): boolean {
  return item.kind === "box" || item.kind === "image";
}

function withoutItem(state: EditorState, id: string): Pick<EditorState, "items" | "selectedId" | "activeTextId"> {
  return {
    items: state.items.filter((item) => item.id !== id),
    selectedId: state.selectedId === id ? null : state.selectedId,
    activeTextId: state.activeTextId === id ? null : state.activeTextId,
  };
}

function patchItem(state: EditorState, id: string, patch: (item: MarkupItem) => MarkupItem): EditorState {
  let changed = false;
  const items = state.items.map((item) => {
    if (item.id !== id) return item;
    changed = true;
    return patch(item);
  });
  return changed ? { ...state, items } : state;
}

function patchActiveText(state: EditorState, patch: Partial<TextItem>): EditorState {
  if (state.activeTextId === null) return state;
  return patchItem(state, state.activeTextId, (item) => (item.kind === "text" ? { ...item, ...patch } : item));
}

export function activeText(state: EditorState): TextItem | null {
  const item = state.items.find((entry) => entry.id === state.activeTextId);
  return item?.kind === "text" ? item : null;
}

export function editorReducer(state: EditorState, action: EditorAction): EditorState {
  switch (action.type) {
    case "mode":
      return { ...state, tool: defaultTool(action.mode), selectedId: null };
    case "tool":
      return { ...state, tool: action.tool };
    case "add": {
      const { item } = action;
      return {
        ...state,
        items: [...state.items, item],
        redo: [],
        selectedId: isSelectable(item) ? item.id : null,
        activeTextId: item.kind === "text" ? item.id : state.activeTextId,
      };
    }
    case "add-boxes":
      if (action.items.length === 0) return state;
      return { ...state, items: [...state.items, ...action.items], redo: [], selectedId: null };
    case "text":
      return patchItem(state, action.id, (item) => (item.kind === "text" ? { ...item, text: action.text } : item));
    case "rect":
      return patchItem(state, action.id, (item) => (item.kind === "box" || item.kind === "image" ? { ...item, ...action.rect } : item));
    case "select": {
      const item = state.items.find((entry) => entry.id === action.id);
      const selectedId = item && isSelectable(item) ? item.id : null;
      // Every press on a page clears the selection: when there is none, nothing re-renders.
      return selectedId === state.selectedId ? state : { ...state, selectedId };
    }
    case "focus-text":
      return state.items.some((item) => item.id === action.id && item.kind === "text") ? { ...state, activeTextId: action.id } : state;
    case "blur-text": {
      const item = state.items.find((entry) => entry.id === action.id);
      if (item?.kind !== "text" || item.text.trim() !== "") return state;
      return { ...state, ...withoutItem(state, action.id) };
    }
    case "remove":
      if (!state.items.some((item) => item.id === action.id)) return state;
      return { ...state, ...withoutItem(state, action.id), redo: [] };
    case "delete-selected":
      if (state.selectedId === null) return state;
      return { ...state, ...withoutItem(state, state.selectedId), selectedId: null };
    case "undo": {
      const last = state.items.at(-1);
      if (!last) return state;
      return { ...state, ...withoutItem(state, last.id), redo: [...state.redo, last], selectedId: null };
    }
    case "redo": {
      const back = state.redo.at(-1);
      if (!back) return state;
      return { ...state, items: [...state.items, back], redo: state.redo.slice(0, -1) };
    }
    case "clear":
      return { ...state, items: [], redo: [], selectedId: null, activeTextId: null };
    case "colour":
      if (state.tool === "highlight") return { ...state, highlightColour: action.colour };
      return patchActiveText({ ...state, textColour: action.colour }, { color: action.colour });
    case "family":
      return patchActiveText({ ...state, family: action.family }, { family: action.family });
    case "size": {
      const size = Math.min(TEXT_SIZE.max, Math.max(TEXT_SIZE.min, action.size));
      return patchActiveText({ ...state, size }, { size });
    }
  }
}

/** Which buttons of the Undo, Redo and Clear row can be pressed. */
export function historyButtons(state: EditorState): { undo: boolean; redo: boolean; clear: boolean } {
  return { undo: state.items.length > 0, redo: state.redo.length > 0, clear: state.items.length > 0 };
}

/** The swatch marked in the colour row: the active text's colour while there is one. */
export function markedColour(state: EditorState): string {
  if (state.tool === "highlight") return state.highlightColour;
  return activeText(state)?.color ?? state.textColour;
}
