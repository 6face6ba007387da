import { createContext, useContext } from "react";
import type { OpenDocument, TabSummary } from "./types";

/** What `useDocument` gives. */
export interface DocumentContextValue {
  tabs: TabSummary[];
  activeId: string | null;
  doc: OpenDocument | null;
  error: string | null;
  openFile(file: File): Promise<void>;
  openPath(path: string): Promise<void>;
  /** Bound to the document active when this value was made: a running tool keeps its target. */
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
