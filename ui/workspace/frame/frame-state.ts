import { ALL_TOOLS_TAB, type CategoryTab } from "../catalogue/category-tabs";
import {
  railActiveTool,
  type MarkupMode,
  type ReaderMode,
  type ToolStart,
} from "../catalogue/dispatch";
import type { PageRequest } from "../viewer/page-request";
import { clampZoom, FIT_WIDTH_ZOOM } from "../viewer/zoom";

export interface OneClickStatus {
  toolId: string;
  /** Tells one run from another: a run that ends after the panel was closed leaves it closed. */
  runId: number;
  error: string | null;
}

/** Which saved layout keys the user has changed since the frame started. */
interface Touched {
  rail: boolean;
  thumbs: boolean;
  railView: boolean;
}

/** A change the open dock made itself: the revision carrying these bytes leaves the dock open. */
export interface DockOwnChange {
  toolId: string;
  bytes: Uint8Array;
}

/** What the right rail lists beside the viewer: the page strip or the document's bookmarks. */
export type RailView = "pages" | "bookmarks";

export interface FrameState {
  dockTool: string | null;
  dockOwnChange: DockOwnChange | null;
  oneClick: OneClickStatus | null;
  pageTool: string | null;
  /** Organise, rotate, crop, reading or form: one full-screen mode at a time. */
  readerMode: ReaderMode | null;
  markup: MarkupMode | null;
  retype: boolean;
  passwordPanel: boolean;
  zoom: number;
  currentPage: number;
  pageCount: number;
  requestedPage: PageRequest | null;
  categoryTab: CategoryTab;
  railOpen: boolean;
  thumbsOpen: boolean;
  /** Saved as `railView`; bookmarks show only for a document that has them. */
  railView: RailView;
  pendingTool: string | null;
  /** The active document's `rev` at the last check; undefined before the first. */
  lastSeenRev: number | null | undefined;
  /** The active document's id at the last check. */
  lastSeenDocId?: string | null;
  touched: Touched;
  nextRequestSeq: number;
}

export const INITIAL_FRAME_STATE: FrameState = Object.freeze({
  dockTool: null,
  dockOwnChange: null,
  oneClick: null,
  pageTool: null,
  readerMode: null,
  markup: null,
  retype: false,
  passwordPanel: false,
  zoom: FIT_WIDTH_ZOOM,
  currentPage: 0,
  pageCount: 0,
  requestedPage: null,
  categoryTab: ALL_TOOLS_TAB,
  railOpen: true,
  thumbsOpen: true,
  railView: "pages",
  pendingTool: null,
  lastSeenRev: undefined,
  touched: Object.freeze({ rail: false, thumbs: false, railView: false }),
  nextRequestSeq: 1,
});

export type FrameAction =
  /** A tool was planned; the frame applies what it shows. `runId` names a one-click run. */
  | { type: "tool-started"; plan: ToolStart; runId: number }
  /** `onActiveDocument`: the run's document is the active one at the time it finished. */
  | { type: "one-click-finished"; toolId: string; runId: number; error: string | null; onActiveDocument: boolean }
  /** `bytes`: the active document's bytes at that revision; `docId`: the active document. */
  | { type: "document-changed"; rev: number | null; docId?: string | null; bytes?: Uint8Array | null }
  /** The dock is about to install these bytes itself and stays open through their revision. */
  | { type: "dock-own-change"; toolId: string; bytes: Uint8Array }
  | { type: "set-pending"; toolId: string | null }
  | { type: "exit-mode" }
  | { type: "switch-to-markup" }
  | { type: "switch-to-retype" }
  | { type: "close-dock" }
  | { type: "close-one-click" }
  | { type: "close-password-panel" }
  | { type: "clear-page-tool" }
  | { type: "set-zoom"; zoom: number }
  | { type: "page-changed"; page: number }
  | { type: "page-count"; count: number }
  | { type: "request-page"; page: number }
  | { type: "choose-category"; tab: CategoryTab }
  | { type: "set-rail"; open: boolean }
  | { type: "set-thumbs"; open: boolean }
  /** The saved layout, read once at start; keys the user changed meanwhile keep the user's choice. */
  | { type: "set-rail-view"; view: RailView }
  | { type: "saved-layout"; railOpen: boolean; thumbsOpen: boolean; railView: RailView };

const NOTHING_OPEN = {
  dockTool: null,
  dockOwnChange: null,
  oneClick: null,
  readerMode: null,
  markup: null,
  retype: false,
  passwordPanel: false,
} as const satisfies Partial<FrameState>;

/** Closes every panel and mode; find, zoom and the page tool stay as they are. */
export function closeEverything(state: FrameState): FrameState {
  return { ...state, ...NOTHING_OPEN };
}

function applyToolStart(state: FrameState, plan: ToolStart, runId: number): FrameState {
  const { action, toolId } = plan;
  const next: FrameState = { ...state, categoryTab: plan.categoryTab };
  switch (action.kind) {
    case "page-tool":
      return { ...next, pageTool: toolId };
    case "pick-pdf-then-pending":
      // Nothing shows until a PDF is chosen; the caller makes the tool pending then.
      return next;
    case "password-panel":
      return { ...closeEverything(next), passwordPanel: true };
    case "reader-mode":
      return { ...closeEverything(next), readerMode: action.mode };
    case "markup":
      return { ...closeEverything(next), markup: action.mode };
    case "one-click":
      return { ...closeEverything(next), oneClick: { toolId, runId, error: null } };
    case "dock":
      return { ...closeEverything(next), dockTool: toolId };
  }
}

/**
 * Docks that tell the outcome of their run in the dock itself (compress says the size before and
 * after): they stay open on a new revision of the same document.
 */
const DOCKS_SHOWING_THEIR_RESULT: ReadonlySet<string> = new Set(["compress-pdf"]);

/**
 * A new revision of the active document (another tab, a replace, undo or redo, or Home):
 * tools and panels that worked on the old one close. Reading and form modes follow the new
 * document; zoom, the category tab and the rail and strip stay.
 */
function documentChanged(state: FrameState, rev: number | null, docId: string | null | undefined, bytes: Uint8Array | null): FrameState {
  if (rev === state.lastSeenRev) return state;
  const own = state.dockOwnChange;
  if (own && bytes && own.bytes === bytes && own.toolId === state.dockTool) {
    // The dock's own result: it stays open to say how it went. Nothing else was open beside it.
    return { ...state, lastSeenRev: rev, dockOwnChange: null, requestedPage: null };
  }
  const keepReader = state.readerMode === "reading" || state.readerMode === "form";
  const sameDocument = docId !== undefined && docId !== null && docId === state.lastSeenDocId;
  const keepDock = sameDocument && state.dockTool !== null && DOCKS_SHOWING_THEIR_RESULT.has(state.dockTool);
  return {
    ...state,
    lastSeenRev: rev,
    lastSeenDocId: docId,
    dockTool: keepDock ? state.dockTool : null,
    dockOwnChange: null,
    oneClick: null,
    pageTool: null,
    readerMode: keepReader ? state.readerMode : null,
    markup: null,
    retype: false,
    passwordPanel: false,
    requestedPage: null,
  };
}

export function frameReducer(state: FrameState, action: FrameAction): FrameState {
  switch (action.type) {
    case "tool-started":
      return applyToolStart(state, action.plan, action.runId);
    case "one-click-finished": {
      const { toolId, runId, error } = action;
      if (error === null) return state.oneClick?.runId === runId ? { ...state, oneClick: null } : state;
      if (oneClickFailureShows(state, runId, action.onActiveDocument) !== "panel") return state;
      return { ...state, oneClick: { toolId, runId, error } };
    }
    case "document-changed":
      return documentChanged(state, action.rev, action.docId, action.bytes ?? null);
    case "dock-own-change":
      return state.dockTool === action.toolId ? { ...state, dockOwnChange: { toolId: action.toolId, bytes: action.bytes } } : state;
    case "set-pending":
      return state.pendingTool === action.toolId ? state : { ...state, pendingTool: action.toolId };
    case "exit-mode":
      return { ...state, readerMode: null, markup: null, retype: false };
    case "switch-to-markup":
      return { ...state, retype: false, markup: "edit" };
    case "switch-to-retype":
      return { ...state, markup: null, retype: true };
    case "close-dock":
      return { ...state, dockTool: null, dockOwnChange: null };
    case "close-one-click":
      return { ...state, oneClick: null };
    case "close-password-panel":
      return { ...state, passwordPanel: false };
    case "clear-page-tool":
      return { ...state, pageTool: null };
    case "set-zoom": {
      const zoom = clampZoom(action.zoom);
      return zoom === state.zoom ? state : { ...state, zoom };
    }
    case "page-changed":
      return action.page === state.currentPage ? state : { ...state, currentPage: action.page };
    case "page-count":
      return action.count === state.pageCount ? state : { ...state, pageCount: action.count };
    case "request-page":
      return {
        ...state,
        requestedPage: { page: action.page, seq: state.nextRequestSeq },
        nextRequestSeq: state.nextRequestSeq + 1,
      };
    case "choose-category":
      return { ...state, categoryTab: action.tab, railOpen: true, touched: { ...state.touched, rail: true } };
    case "set-rail":
      return { ...state, railOpen: action.open, touched: { ...state.touched, rail: true } };
    case "set-thumbs":
      return { ...state, thumbsOpen: action.open, touched: { ...state.touched, thumbs: true } };
    case "set-rail-view":
      return { ...state, railView: action.view, touched: { ...state.touched, railView: true } };
    case "saved-layout":
      return {
        ...state,
        railOpen: state.touched.rail ? state.railOpen : action.railOpen,
        thumbsOpen: state.touched.thumbs ? state.thumbsOpen : action.thumbsOpen,
        railView: state.touched.railView ? state.railView : action.railView,
      };
  }
}

// ---- what the frame shows -------------------------------------------------------------------

/** The centre of the reader with an active document, in the order the frame checks them. */
export type CentreView = "retype" | "markup" | "reading" | "form" | "organise" | "rotate" | "crop" | "viewer";

export function centreView(state: FrameState): CentreView {
  if (state.retype) return "retype";
  if (state.markup) return "markup";
  const order: ReaderMode[] = ["reading", "form", "organise", "rotate", "crop"];
  return order.find((mode) => mode === state.readerMode) ?? "viewer";
}

/** The right rail beside the viewer: the first that applies. */
export type RightRailPanel = "password" | "one-click" | "dock" | "page-strip" | "show-pages";

export function rightRailPanel(state: FrameState): RightRailPanel {
  if (state.passwordPanel) return "password";
  if (state.oneClick) return "one-click";
  if (state.dockTool) return "dock";
  return state.thumbsOpen ? "page-strip" : "show-pages";
}

/**
 * Where a failed one-click run tells the user: in its status panel while that shows, or again
 * beside the viewer of its own document when the panel was closed and nothing else took the
 * rail's place; otherwise (another document, a full-screen mode, another run's panel) in a
 * notice over the workspace.
 */
export function oneClickFailureShows(state: FrameState, runId: number, onActiveDocument: boolean): "panel" | "notice" {
  if (state.oneClick?.runId === runId) return "panel";
  const railFree = state.oneClick === null && !state.passwordPanel && centreView(state) === "viewer";
  return onActiveDocument && railFree ? "panel" : "notice";
}

/** True while a full-screen editing view replaces the viewer: the toolbar hides undo and redo. */
export function isEditing(state: FrameState): boolean {
  return (
    state.markup !== null ||
    state.retype ||
    state.readerMode === "organise" ||
    state.readerMode === "rotate" ||
    state.readerMode === "crop"
  );
}

/** Whether Ctrl+F may open the find bar now. */
export function findShortcutAllowed(state: FrameState, hasDocument: boolean): boolean {
  return hasDocument && !isEditing(state) && !state.passwordPanel;
}

/**
 * Whether the frame takes dropped files. While a tool shows, it does not, so that the tool's
 * own file picker can take them.
 */
export function framesTakeDrops(state: FrameState): boolean {
  return (
    state.dockTool === null &&
    state.pageTool === null &&
    state.readerMode === null &&
    state.markup === null &&
    !state.retype
  );
}

/** The tool the rail marks as active. */
export function activeRailTool(state: FrameState): string | null {
  return railActiveTool({
    readerMode: state.readerMode,
    retype: state.retype,
    markup: state.markup,
    dockTool: state.dockTool,
    oneClickTool: state.oneClick?.toolId ?? null,
  });
}

/** The tool whose view fills the centre, for the views not built yet. */
export function centreToolId(view: CentreView, state: FrameState): string | null {
  switch (view) {
    case "retype":
      return "edit-pdf";
    case "markup":
      return state.markup === "sign" ? "sign-pdf" : state.markup === "redact" ? "redact-pdf" : "edit-pdf";
    case "reading":
      return "reflow";
    case "form":
      return "fill-form";
    case "organise":
      return "organize-pdf";
    case "rotate":
      return "rotate-pdf";
    case "crop":
      return "crop-pdf";
    case "viewer":
      return null;
  }
}
