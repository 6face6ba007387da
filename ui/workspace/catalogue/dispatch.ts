import { tabAfterStart, type CategoryTab } from "./category-tabs";
import { findTool } from "./lookup";
import { isOneClickTool, toolMode } from "./modes";

/** Full-screen views that take over the reader. */
export type ReaderMode = "organise" | "rotate" | "crop" | "reading" | "form";

/** The markup editor's three faces. */
export type MarkupMode = "edit" | "sign" | "redact";

/** What the frame knows when a tool is started. */
export interface StartContext {
  /** The active document, or null while Home is shown. */
  activeDocument: { encrypted: boolean } | null;
  categoryTab: CategoryTab;
}

/**
 * What the frame does to start a tool. Every action on a document first closes everything
 * (dock, one-click status, modes, password panel) and leaves find, zoom and the page tool alone.
 */
export type ToolAction =
  /** Home, a tool that makes new documents: show its page. */
  | { kind: "page-tool" }
  /** Home, any other tool: ask for one PDF; when one is chosen, make the tool pending and open it. */
  | { kind: "pick-pdf-then-pending" }
  /** The document is encrypted and the tool is not the unlocker: explain instead of running. */
  | { kind: "password-panel" }
  | { kind: "reader-mode"; mode: ReaderMode }
  | { kind: "markup"; mode: MarkupMode }
  /** Run at once on the document through the one-click runner. */
  | { kind: "one-click" }
  /** Open the tool's panel in the right rail (see `dockPanelOf`). */
  | { kind: "dock" };

export interface ToolStart {
  /** The catalogue id (an alias is resolved); this is what goes into the tool recents. */
  toolId: string;
  /** The category tab after the start. */
  categoryTab: CategoryTab;
  action: ToolAction;
}

const READER_MODES: ReadonlyMap<string, ReaderMode> = new Map([
  ["organize-pdf", "organise"],
  ["rotate-pdf", "rotate"],
  ["crop-pdf", "crop"],
  ["reflow", "reading"],
  ["fill-form", "form"],
]);

const MARKUP_MODES: ReadonlyMap<string, MarkupMode> = new Map([
  ["edit-pdf", "edit"],
  ["sign-pdf", "sign"],
  ["redact-pdf", "redact"],
]);

const UNLOCK_TOOL = "unlock-pdf";

/**
 * Decides how a tool starts. Gives null for an id the catalogue does not know: nothing starts
 * and nothing is recorded.
 */
export function planToolStart(requestedId: string, context: StartContext): ToolStart | null {
  const tool = findTool(requestedId);
  if (!tool) return null;
  const toolId = tool.id;

  if (!context.activeDocument) {
    const action: ToolAction = toolMode(toolId) === "create" ? { kind: "page-tool" } : { kind: "pick-pdf-then-pending" };
    return { toolId, categoryTab: context.categoryTab, action };
  }

  const categoryTab = tabAfterStart(context.categoryTab, toolId);
  return { toolId, categoryTab, action: actionOnDocument(toolId, context.activeDocument.encrypted) };
}

function actionOnDocument(toolId: string, encrypted: boolean): ToolAction {
  if (encrypted && toolId !== UNLOCK_TOOL) return { kind: "password-panel" };
  const readerMode = READER_MODES.get(toolId);
  if (readerMode) return { kind: "reader-mode", mode: readerMode };
  const markupMode = MARKUP_MODES.get(toolId);
  if (markupMode) return { kind: "markup", mode: markupMode };
  if (isOneClickTool(toolId)) return { kind: "one-click" };
  return { kind: "dock" };
}

/** Which panel the right rail shows for the dock tool; null when the id has no catalogue row. */
export type DockPanel = "ask" | "read-aloud" | "conversion" | "tool-dock";

export function dockPanelOf(toolId: string): DockPanel | null {
  const tool = findTool(toolId);
  if (!tool) return null;
  if (tool.id === "ask-pdf") return "ask";
  if (tool.id === "read-aloud") return "read-aloud";
  if (toolMode(tool.id) === "convert") return "conversion";
  return "tool-dock";
}

/** Which page a page tool shows; null for tools that have no page (anything not of mode "create"). */
export type ToolPage = "images-to-pdf" | "scan-to-pdf" | "office-conversion" | "batch";

export function toolPageOf(toolId: string): ToolPage | null {
  const tool = findTool(toolId);
  if (!tool || toolMode(tool.id) !== "create") return null;
  switch (tool.id) {
    case "images-to-pdf":
    case "scan-to-pdf":
    case "batch":
      return tool.id;
    default:
      return "office-conversion";
  }
}

/** The frame's modes and panels, as far as the tool rail needs them to mark the active tool. */
export interface RailMarkState {
  readerMode: ReaderMode | null;
  retype: boolean;
  markup: MarkupMode | null;
  dockTool: string | null;
  oneClickTool: string | null;
}

const RAIL_TOOL_OF_MODE: Partial<Record<ReaderMode, string>> = {
  organise: "organize-pdf",
  rotate: "rotate-pdf",
  crop: "crop-pdf",
};

const MARKUP_TOOL: Record<MarkupMode, string> = { edit: "edit-pdf", sign: "sign-pdf", redact: "redact-pdf" };

/** The tool the rail marks as active, or null. Reading and form modes mark nothing of their own. */
export function railActiveTool(state: RailMarkState): string | null {
  const modeTool = state.readerMode ? RAIL_TOOL_OF_MODE[state.readerMode] : undefined;
  if (modeTool) return modeTool;
  if (state.retype) return "edit-pdf";
  if (state.markup) return MARKUP_TOOL[state.markup];
  return state.dockTool ?? state.oneClickTool ?? null;
}
