import type { FolderHas } from "./outputNames";

/** Where a run that makes several files puts them: the chosen folder, through the host. */
export interface OutputSink {
  /** Writes one whole file into the chosen folder under this name. */
  writeOutput(name: string, bytes: Uint8Array): Promise<void>;
  /** Whether the folder already has a file of this name; without it only the run's own names are avoided. */
  folderHas?: FolderHas;
}

/**
 * The outcome of a run that writes files one after another. `written` lists the names
 * actually used, in order, also when the run stopped early: those files stay on disk.
 */
export type RunResult = { ok: true; written: string[] } | { ok: false; error: unknown; written: string[] };
