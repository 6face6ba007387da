import type { ComponentType } from "react";
import type { OpenDocument } from "../documents";
import type { ToolPage } from "./dispatch";
import type { DockWork } from "./dock-run";

/** What the tool dock gives the body of a tool's panel. */
export interface DockBodyProps {
  /** Runs work on the document the dock was opened on and installs the result (with undo). */
  run(work: DockWork): Promise<void>;
  /** A run is in progress: the body disables its controls. */
  busy: boolean;
  doc: OpenDocument;
  /** The document's page count (the Bates body needs it). */
  pageCount: number;
}

/**
 * Panel bodies by catalogue id, and pages by page kind, for the tools this build carries.
 * A tool missing here shows its name and a plain statement that it is not available yet.
 */
export const DOCK_BODIES: Readonly<Partial<Record<string, ComponentType<DockBodyProps>>>> = Object.freeze({});

export const TOOL_PAGES: Readonly<Partial<Record<ToolPage, ComponentType>>> = Object.freeze({});

/** The fine print under a dock body, for tools whose result is not the open document. */
export const DOCK_FINE_PRINT: Readonly<Partial<Record<string, string>>> = Object.freeze({
  "split-pdf": "Saves the parts to a folder you pick, leaving the open document as it is.",
});
