// Undo history of one document: steps, oldest first, each side bounded. A step stands for an
// earlier content; where its bytes are kept (memory or the host's files) is the keeper's
// business (history-keeper.ts), so a step is read back asynchronously.

export const HISTORY_LIMIT = 12;

/** One earlier or undone content of a document. */
export interface HistoryStep {
  /** Length of the content in bytes. */
  readonly size: number;
  /** Order of making across all documents: a lower number is an older step. */
  readonly seq: number;
}

export interface History {
  bytes: Uint8Array;
  past: readonly HistoryStep[];
  future: readonly HistoryStep[];
}

/** The list with the item appended, keeping only the newest `HISTORY_LIMIT` entries. */
export function appendBounded<T>(list: readonly T[], item: T): T[] {
  const next = [...list, item];
  return next.length > HISTORY_LIMIT ? next.slice(next.length - HISTORY_LIMIT) : next;
}

/** New content: `kept` (the current bytes as a step) joins the past and whatever was undone is forgotten. */
export function afterReplace(history: History, bytes: Uint8Array, kept: HistoryStep): History {
  return { bytes, past: appendBounded(history.past, kept), future: [] };
}

/**
 * One step back to `step`, whose content is `bytes`; `kept` is the current content as a step.
 * Nothing when `step` is no longer the newest of the past (the history changed meanwhile).
 */
export function afterUndo(history: History, step: HistoryStep, bytes: Uint8Array, kept: HistoryStep): History | null {
  if (history.past.at(-1) !== step) return null;
  return { bytes, past: history.past.slice(0, -1), future: appendBounded(history.future, kept) };
}

/** One step forward to `step`; nothing when `step` is no longer the newest undone one. */
export function afterRedo(history: History, step: HistoryStep, bytes: Uint8Array, kept: HistoryStep): History | null {
  if (history.future.at(-1) !== step) return null;
  return { bytes, past: appendBounded(history.past, kept), future: history.future.slice(0, -1) };
}
