import type { PageRect } from "../../engine/types";
import type { Scheduler } from "./scheduler";

/** The pause after the last keystroke before searching: one text extraction per pause. */
export const FIND_DELAY_MS = 250;

export interface FindState {
  open: boolean;
  /** What the user typed, untrimmed. */
  term: string;
  /** Matches of the last completed search, in reading order. */
  matches: readonly PageRect[];
  /** The current match; -1 when there is none. */
  index: number;
}

export interface FindProgress {
  /** The matches found so far, in reading order; later calls hold more. */
  onProgress(matches: readonly PageRect[]): void;
  /** The search is no longer wanted (a newer one began, or find closed). */
  stopped(): boolean;
  /** Told after each page is searched: the document is being worked on. */
  onPage?(): void;
}

/** Searches a document's text for a literal term, page by page, telling the matches as they grow. */
export type FindText = (bytes: Uint8Array, term: string, progress: FindProgress, password?: string) => Promise<readonly PageRect[]>;

/** The part of the active document that find looks at. */
export interface FindDocument {
  rev: number;
  bytes: Uint8Array;
  /** The password the document was opened with; its text cannot be read without it. */
  password?: string | null;
  /**
   * Told while a search reads the document: a user searching is about to go to what was
   * found, so the document keeps what it parsed for drawing instead of idling it away.
   */
  inUse?: () => void;
}

export interface FindDeps {
  findText: FindText;
  scheduler: Scheduler;
  /** Asks the viewer to show a page (zero-based). */
  showPage: (page: number) => void;
}

export interface FindController {
  getState(): FindState;
  /** Calls the listener after every change of state; gives the unsubscribe function. */
  subscribe(listener: () => void): () => void;
  open(): void;
  setTerm(term: string): void;
  /** The active document, or null when none is active. */
  setDocument(doc: FindDocument | null): void;
  next(): void;
  prev(): void;
  /** Closes the bar and forgets the term and the matches. */
  close(): void;
  /** Stops any pending search for good, as when the frame goes away. */
  dispose(): void;
}

export const CLOSED_FIND: FindState = Object.freeze({ open: false, term: "", matches: Object.freeze([]), index: -1 });

export function createFindController(deps: FindDeps): FindController {
  let state: FindState = CLOSED_FIND;
  let doc: FindDocument | null = null;
  let lastKey: string | null = null;
  let pending: unknown = null;
  let hasPending = false;
  // Bumped by every change that makes a running search stale.
  let generation = 0;
  let disposed = false;
  const listeners = new Set<() => void>();

  const set = (next: Partial<FindState>) => {
    state = { ...state, ...next };
    listeners.forEach((listener) => listener());
  };

  // What the current search is about: nothing unless the bar is open on a document with a term.
  const searchKey = (): string | null => {
    const trimmed = state.term.trim();
    return state.open && doc && trimmed !== "" ? trimmed : null;
  };

  const cancelPending = () => {
    if (hasPending) deps.scheduler.cancel(pending);
    hasPending = false;
    pending = null;
  };

  const runSearch = async (ticket: number, target: FindDocument, term: string) => {
    const stale = () => ticket !== generation || disposed;
    // The earlier search's matches stand until this one finds something. Its first match then
    // becomes current and its page is shown; later matches only add to the count.
    let shownFirst = false;
    const take = (matches: readonly PageRect[]) => {
      if (matches.length === 0) {
        set({ matches, index: -1 });
        return;
      }
      set({ matches, index: shownFirst ? state.index : 0 });
      if (!shownFirst) deps.showPage(matches[0]!.page);
      shownFirst = true;
    };
    let matches: readonly PageRect[];
    try {
      matches = await deps.findText(target.bytes, term, { onProgress: (found) => stale() || take(found), stopped: stale, onPage: target.inUse }, target.password ?? undefined);
    } catch {
      matches = [];
    }
    if (stale()) return;
    take(matches);
  };

  // Called after every change of the term, the document or the bar's being open.
  const changed = () => {
    if (disposed) return;
    generation += 1;
    cancelPending();
    const key = searchKey();
    if (key !== lastKey) {
      lastKey = key;
      if (state.matches.length > 0 || state.index !== -1) set({ matches: [], index: -1 });
    }
    if (key === null || !doc) return;
    const ticket = generation;
    const target = doc;
    const term = state.term;
    hasPending = true;
    pending = deps.scheduler.schedule(() => {
      hasPending = false;
      pending = null;
      void runSearch(ticket, target, term);
    }, FIND_DELAY_MS);
  };

  const step = (delta: 1 | -1) => {
    const count = state.matches.length;
    if (count === 0) return;
    const index = (((state.index + delta) % count) + count) % count;
    set({ index });
    deps.showPage(state.matches[index]!.page);
  };

  return {
    getState: () => state,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    open() {
      if (state.open) return;
      set({ open: true });
      changed();
    },
    setTerm(term) {
      if (term === state.term) return;
      set({ term });
      changed();
    },
    setDocument(next) {
      const same = next === null ? doc === null : doc !== null && next.rev === doc.rev;
      if (same) return;
      doc = next;
      changed();
    },
    next: () => step(1),
    prev: () => step(-1),
    close() {
      if (!state.open && state.term === "" && state.matches.length === 0) return;
      set({ ...CLOSED_FIND });
      changed();
    },
    dispose() {
      disposed = true;
      generation += 1;
      cancelPending();
      listeners.clear();
    },
  };
}
