// The workspaces' keys: walking and carrying tiles, and their own undo and redo.
/** What a key pressed on a focused organise tile asks for. */
export type TileCommand =
  | { kind: "focus"; to: number }
  | { kind: "move"; from: number; to: number }
  | { kind: "rotate"; position: number }
  | { kind: "delete"; position: number };

/** The parts of a keyboard event the workspaces look at. */
export interface TileKey {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
}

/**
 * Left and right arrows, Home and End walk between tiles; with Ctrl (Cmd on a Mac) they
 * carry the tile along. R turns the tile a quarter right; Delete or Backspace removes it. Anything else
 * is left to the page.
 */
export function tileCommand(event: TileKey, position: number, count: number): TileCommand | null {
  if (event.altKey) return null;
  const carry = event.ctrlKey || event.metaKey;
  const last = count - 1;
  const target = (() => {
    switch (event.key) {
      case "ArrowLeft":
        return Math.max(0, position - 1);
      case "ArrowRight":
        return Math.min(last, position + 1);
      case "Home":
        return 0;
      case "End":
        return last;
      default:
        return null;
    }
  })();
  if (target !== null) {
    if (target === position) return null;
    return carry ? { kind: "move", from: position, to: target } : { kind: "focus", to: target };
  }
  if (carry || event.shiftKey) return null;
  if (event.key === "r" || event.key === "R") return { kind: "rotate", position };
  if (event.key === "Delete" || event.key === "Backspace") return { kind: "delete", position };
  return null;
}

/** After a tile is removed, focus the one that took its place, or the new last one. */
export function focusAfterDelete(position: number, countAfter: number): number | null {
  if (countAfter === 0) return null;
  return Math.min(position, countAfter - 1);
}

/** Ctrl+Z (Cmd+Z) steps back in a workspace's own history; Ctrl+Y or Ctrl+Shift+Z steps forward. */
export function historyKey(event: TileKey): "undo" | "redo" | null {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return null;
  const key = event.key.toLowerCase();
  if (key === "z") return event.shiftKey ? "redo" : "undo";
  if (key === "y" && !event.shiftKey) return "redo";
  return null;
}
