// Undo history of one document: byte arrays, oldest first, each side bounded.

export const HISTORY_LIMIT = 12;

export interface History {
  bytes: Uint8Array;
  past: readonly Uint8Array[];
  future: readonly Uint8Array[];
}

/** The list with the item appended, keeping only the newest `HISTORY_LIMIT` entries. */
export function appendBounded<T>(list: readonly T[], item: T): T[] {
  const next = [...list, item];
  return next.length > HISTORY_LIMIT ? next.slice(next.length - HISTORY_LIMIT) : next;
}

/** New content: the current bytes join the past and whatever was undone is forgotten. */
export function afterReplace(history: History, bytes: Uint8Array): History {
  return { bytes, past: appendBounded(history.past, history.bytes), future: [] };
}

/** One step back; nothing when there is no past. */
export function afterUndo(history: History): History | null {
  const restored = history.past.at(-1);
  if (!restored) return null;
  return { bytes: restored, past: history.past.slice(0, -1), future: appendBounded(history.future, history.bytes) };
}

/** One step forward; nothing when nothing was undone. */
export function afterRedo(history: History): History | null {
  const restored = history.future.at(-1);
  if (!restored) return null;
  return { bytes: restored, past: appendBounded(history.past, history.bytes), future: history.future.slice(0, -1) };
}
