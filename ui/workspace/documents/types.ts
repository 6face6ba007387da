import type { PageRenderer } from "../../engine";
import type { HistoryStep } from "./history";
import type { HistoryLimits } from "./history-budget";
import type { HistoryStash } from "./history-stash";

/** One open document. Its bytes are never changed in place: every change is a new array. */
export interface OpenDocument {
  id: string;
  name: string;
  bytes: Uint8Array;
  renderer: PageRenderer;
  rev: number;
  /** Earlier contents, oldest first; their bytes are read back through the store's history. */
  past: readonly HistoryStep[];
  future: readonly HistoryStep[];
  dirty: boolean;
  encrypted: boolean;
  password: string | null;
  isXfa: boolean;
  /** The file it was opened from, where Ctrl+S writes it back; null for one made or received in memory. */
  path: string | null;
}

export interface TabSummary {
  id: string;
  name: string;
  dirty: boolean;
}

/** An open that waits for its password. */
export interface PendingPassword {
  bytes: Uint8Array;
  name: string;
  /** The last password given was rejected. */
  wrong: boolean;
  /** The file the bytes came from, if any. */
  path: string | null;
}

export interface RecentFileEntry {
  path: string;
  name: string;
  size: number;
  openedAt: number;
}

export interface DocumentState {
  docs: readonly OpenDocument[];
  activeId: string | null;
  error: string | null;
  pending: PendingPassword | null;
  confirmCloseId: string | null;
  /** The window's close request waits for the quit dialog. */
  quitAsked: boolean;
  /** A failure to show over the workspace, where the user is (the home screen shows `error`). */
  notice: WorkspaceNotice | null;
}

export interface WorkspaceNotice {
  /** Tells one notice from the next, also when both say the same. */
  id: number;
  text: string;
}

/** What the store needs from outside: the engine, the host, the recent-files list, a clock. */
export interface DocumentStoreDeps {
  openRenderer(bytes: Uint8Array, width: number, password?: string): Promise<PageRenderer>;
  readFileAsFile(path: string): Promise<File>;
  saveBytesAs(bytes: Uint8Array, proposedName: string, extension: string): Promise<string | null>;
  /** Writes a whole file at a known path; the host replaces it only once every byte is written. */
  writeBytes(path: string, bytes: Uint8Array): Promise<void>;
  addRecent(entry: RecentFileEntry): unknown;
  now(): number;
  /** Where history steps go out of memory; a map in this process when not given. */
  historyStash?: HistoryStash;
  historyLimits?: HistoryLimits;
}
