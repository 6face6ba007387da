import { counted } from "../shared-ui/texts";
import type { BatchSettings } from "./batchOperations";

/** One listed input. The key stays with the file while the list changes, so late page counts find it. */
export interface BatchEntry {
  key: number;
  file: File;
}

export interface BatchPageState {
  entries: readonly BatchEntry[];
  /** Page counts by entry key; a file whose count could not be read has none. */
  counts: ReadonlyMap<number, number>;
  settings: BatchSettings;
  busy: boolean;
  progress: { done: number; total: number } | null;
  error: string | null;
  result: { processed: number; folder: string } | null;
}

export const INITIAL_BATCH_SETTINGS: BatchSettings = {
  operation: "page-numbers",
  angle: 90,
  text: "CONFIDENTIAL",
  bates: { prefix: "", digits: 6, start: 1 },
};

export const INITIAL_BATCH_PAGE: BatchPageState = {
  entries: [],
  counts: new Map(),
  settings: INITIAL_BATCH_SETTINGS,
  busy: false,
  progress: null,
  error: null,
  result: null,
};

export type BatchPageAction =
  | { type: "add"; entries: readonly BatchEntry[] }
  | { type: "counted"; key: number; count: number }
  | { type: "clear" }
  | { type: "settings"; settings: Partial<BatchSettings> }
  | { type: "error"; message: string | null }
  | { type: "run-started"; total: number }
  | { type: "progress"; done: number; total: number }
  | { type: "run-finished"; processed: number; folder: string }
  | { type: "run-failed"; message: string }
  | { type: "start-over" };

export function batchPageReducer(state: BatchPageState, action: BatchPageAction): BatchPageState {
  switch (action.type) {
    case "add":
      return { ...state, entries: [...state.entries, ...action.entries] };
    case "counted":
      // A count that arrives after its file left the list is dropped.
      if (!state.entries.some((entry) => entry.key === action.key)) return state;
      return { ...state, counts: new Map(state.counts).set(action.key, action.count) };
    case "clear":
      return { ...state, entries: [], counts: new Map() };
    case "settings":
      return { ...state, settings: { ...state.settings, ...action.settings } };
    case "error":
      return { ...state, error: action.message };
    case "run-started":
      return { ...state, busy: true, result: null, error: null, progress: { done: 0, total: action.total } };
    case "progress":
      return { ...state, progress: { done: action.done, total: action.total } };
    case "run-finished":
      return { ...state, busy: false, progress: null, result: { processed: action.processed, folder: action.folder } };
    case "run-failed":
      return { ...state, busy: false, progress: null, error: action.message };
    case "start-over":
      return { ...state, result: null, entries: [], counts: new Map() };
  }
}

/** The listed files' page counts in list order, undefined where none is known. */
export function listedCounts(state: BatchPageState): (number | undefined)[] {
  return state.entries.map((entry) => state.counts.get(entry.key));
}

export function selectedText(files: number): string {
  return `${counted(files, "file")} selected.`;
}

export function runButtonLabel(files: number, busy: boolean): string {
  if (busy) return "Processing…";
  return files > 0 ? `Run on ${counted(files, "file")}` : "Run on files";
}

export function progressText(done: number, total: number): string {
  return `Processing ${done} of ${total}…`;
}

export function processedText(processed: number): string {
  return `Processed ${counted(processed, "PDF")}.`;
}
