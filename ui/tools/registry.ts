// The page tools' interfaces, by catalogue id, for the code that hosts tools: a dock on the
// open document, a page of its own, a one-click run, or a full-screen view.
import type { ComponentType } from "react";
import { AskDock } from "../cloud/ask/AskDock";
import { conversionDockFor } from "../cloud/conversions/ConversionDock";
import { officePageFor } from "../cloud/conversions/OfficeConversionPage";
import { MergeDock } from "./assembly/MergeDock";
import { DeletePagesDock, ExtractPagesDock } from "./assembly/PageSetDock";
import { reversePages } from "./assembly/operations";
import { SplitDock } from "./assembly/SplitDock";
import { BatchPage } from "./batch/BatchPage";
import { CompressDock } from "./compress/CompressDock";
import { ImagesPage } from "./pictures/ImagesPage";
import { ScanPage } from "./pictures/ScanPage";
import { CropWorkspace, type ViewerModeProps } from "./crop/CropWorkspace";
import { flattenOpenDocument } from "./forms/flattenForm";
import { FormView } from "./forms/FormView";
import { MetadataDock } from "./metadata/MetadataDock";
import { ReadAloudPanel } from "./read-aloud/ReadAloudPanel";
import { ReadingView } from "./reading/ReadingView";
import { MarkupEditor, type MarkupEditorProps } from "./markup/MarkupEditor";
import { OrganiseView } from "./organise/OrganiseView";
import { RotateView } from "./organise/RotateView";
import { BatesDock } from "./stamping/BatesDock";
import { drawPageNumbers } from "./stamping/draw";
import { StampDock, WatermarkDock } from "./stamping/TextMarkDock";

/** What the frame gives a dock. */
export interface DockProps {
  onClose: () => void;
  /** Scrolls the viewer beside the dock to the page with this zero-based index. */
  showPage: (page: number) => void;
  /**
   * Called just before the dock hands these bytes to `replace`: their revision leaves the
   * dock open (to show how its own change went), where any other revision closes it.
   */
  keepOpenThrough: (bytes: Uint8Array) => void;
}

export interface ToolUi {
  Dock?: ComponentType<DockProps>; // right-rail panel on the active document
  Page?: ComponentType<Record<string, never>>; // full-width page of a "create" tool (no document)
  oneClick?: (file: File) => Promise<Uint8Array>; // one-click runner body
  View?: ComponentType<{ onExit: () => void }>; // full-screen mode (organise, rotate, form)
  ViewerMode?: ComponentType<ViewerModeProps>; // the page viewer with the tool's overlay and dock (crop)
  Editor?: ComponentType<MarkupEditorProps>; // the markup editor beside the pages (its modes)
}

export type { ViewerModeProps };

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
  "crop-pdf": { ViewerMode: CropWorkspace },
  "compress-pdf": { Dock: CompressDock },
  "images-to-pdf": { Page: ImagesPage },
  "scan-to-pdf": { Page: ScanPage },
  "remove-metadata": { Dock: MetadataDock },
  "reflow": { View: ReadingView },
  "read-aloud": { Dock: ReadAloudPanel },
  "edit-pdf": { Editor: MarkupEditor },
  "sign-pdf": { Editor: MarkupEditor },
  "redact-pdf": { Editor: MarkupEditor },
  // The cloud tools: a conversion dock on the open document, or a page for an Office file.
  "ask-pdf": { Dock: AskDock },
  ...Object.fromEntries(["word-to-pdf", "excel-to-pdf", "powerpoint-to-pdf"].map((id) => [id, { Page: officePageFor(id) }])),
  ...Object.fromEntries(
    ["pdf-to-word", "pdf-to-excel", "pdf-to-powerpoint", "pdf-to-text", "pdf-to-jpg", "pdf-to-png", "ocr-pdf", "protect-pdf", "unlock-pdf"].map(
      (id) => [id, { Dock: conversionDockFor(id) }],
    ),
  ),
});

/** The interface of a tool by catalogue id; undefined for tools this module does not carry. */
export function toolUi(id: string): ToolUi | undefined {
  return Object.hasOwn(TOOL_UI, id) ? TOOL_UI[id] : undefined;
}
