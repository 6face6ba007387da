import { createContext, useContext } from "react";
import type { ClosedTab } from "./closed-tabs";
import type { OpenDocument, TabSummary, WorkspaceNotice } from "./types";

/** What `useDocument` gives. */
export interface DocumentContextValue {
  tabs: TabSummary[];
  activeId: string | null;
  doc: OpenDocument | null;
  error: string | null;
  /** A failure to show over the workspace (an open, undo or redo, or a tool whose panel is gone). */
  notice: WorkspaceNotice | null;
  dismissNotice(id: number): void;
  /**
   * Shows a failure as the workspace notice when the panel that would have shown it is gone;
   * nothing when the document `aboutId` has been closed since.
   */
  report(text: string, aboutId?: string): void;
  openFile(file: File): Promise<void>;
  openPath(path: string): Promise<void>;
  /**
   * Bound to the document active when this value was made: a running tool keeps its target.
   * Raises a `UserFacingError` when the bytes cannot be loaded; the document is then unchanged.
   */
  replace(bytes: Uint8Array, name?: string): Promise<void>;
  undo(): Promise<void>;
  redo(): Promise<void>;
  canUndo: boolean;
  canRedo: boolean;
  close(): void;
  closeTab(id: string): void;
  switchTab(id: string): void;
  goHome(): void;
  save(): Promise<string | null>;
  /** Ctrl+S: back to the file the document came from, or where the user chooses when it has none. */
  saveInPlace(): Promise<string | null>;
  /** Opens the most recently closed tab's file again; gives the page it showed, or null. */
  reopenClosed(): Promise<ClosedTab | null>;
  notePage(id: string, page: number): void;
  confirmCloseId: string | null;
  confirmClose(): void;
  cancelClose(): void;
}

export const DocumentContext = createContext<DocumentContextValue | null>(null);

export function useDocument(): DocumentContextValue {
  const value = useContext(DocumentContext);
  if (!value) throw new Error("useDocument must be used within DocumentProvider");
  return value;
}
