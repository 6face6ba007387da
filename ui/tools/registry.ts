// The page tools' interfaces, by catalogue id, for the code that hosts tools: a dock on the
// open document, a page of its own, a one-click run, or a full-screen view.
import type { ComponentType } from "react";
import { MergeDock } from "./assembly/MergeDock";
import { DeletePagesDock, ExtractPagesDock } from "./assembly/PageSetDock";
import { reversePages } from "./assembly/operations";
import { SplitDock } from "./assembly/SplitDock";
import { BatchPage } from "./batch/BatchPage";
import { flattenOpenDocument } from "./forms/flattenForm";
import { FormView } from "./forms/FormView";
import { MarkupEditor, type MarkupEditorProps } from "./markup/MarkupEditor";
import { OrganiseView } from "./organise/OrganiseView";
import { RotateView } from "./organise/RotateView";
import { BatesDock } from "./stamping/BatesDock";
import { drawPageNumbers } from "./stamping/draw";
import { StampDock, WatermarkDock } from "./stamping/TextMarkDock";

export interface ToolUi {
  Dock?: ComponentType<{ onClose: () => void }>; // right-rail dock on the active document
  Page?: ComponentType<Record<string, never>>; // full-width page of a "create" tool (no document)
  oneClick?: (file: File) => Promise<Uint8Array>; // one-click runner body
  View?: ComponentType<{ onExit: () => void }>; // full-screen mode (organise, rotate, form)
  Editor?: ComponentType<MarkupEditorProps>; // the markup editor beside the pages (its modes)
}

export const TOOL_UI: Readonly<Record<string, ToolUi>> = Object.freeze({
  "merge-pdf": { Dock: MergeDock },
  "split-pdf": { Dock: SplitDock },
  "extract-pages": { Dock: ExtractPagesDock },
  "delete-pages": { Dock: DeletePagesDock },
  "reverse-pages": { oneClick: (file: File) => reversePages(file) },
  "batch": { Page: BatchPage },
  "organize-pdf": { View: OrganiseView },
  "rotate-pdf": { View: RotateView },
  "watermark-pdf": { Dock: WatermarkDock },
  "page-numbers": { oneClick: (file: File) => drawPageNumbers(file) },
  "bates-numbering": { Dock: BatesDock },
  "stamp-pdf": { Dock: StampDock },
  "flatten-pdf": { oneClick: (file: File) => flattenOpenDocument(file) },
  "fill-form": { View: FormView },
  "edit-pdf": { Editor: MarkupEditor },
  "sign-pdf": { Editor: MarkupEditor },
});

/** The interface of a tool by catalogue id; undefined for tools this module does not carry. */
export function toolUi(id: string): ToolUi | undefined {
  return Object.hasOwn(TOOL_UI, id) ? TOOL_UI[id] : undefined;
}
