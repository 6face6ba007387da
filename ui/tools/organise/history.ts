/** How many earlier states a workspace keeps for undo. */
export const UNDO_LIMIT = 30;

/** A workspace state with its undo list (oldest first) and redo list (most recently undone last). */
export interface History<T> {
  present: T;
  past: readonly T[];
  future: readonly T[];
}

export function startHistory<T>(present: T): History<T> {
  return { present, past: [], future: [] };
}

/** An editing action: the current state goes onto the undo list (keeping the last 30) and the redo list is emptied. */
export function record<T>(history: History<T>, next: T): History<T> {
  return { present: next, past: [...history.past, history.present].slice(-UNDO_LIMIT), future: [] };
}

export function undo<T>(history: History<T>): History<T> {
  if (history.past.length === 0) return history;
  return {
    present: history.past[history.past.length - 1],
    past: history.past.slice(0, -1),
    future: [...history.future, history.present],
  };
}

export function redo<T>(history: History<T>): History<T> {
  if (history.future.length === 0) return history;
  return {
    present: history.future[history.future.length - 1],
    past: [...history.past, history.present],
    future: history.future.slice(0, -1),
  };
}

export const canUndo = (history: History<unknown>): boolean => history.past.length > 0;
export const canRedo = (history: History<unknown>): boolean => history.future.length > 0;
