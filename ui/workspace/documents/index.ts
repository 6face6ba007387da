export { DocumentProvider, type DocumentProviderProps } from "./DocumentProvider";
export { useDocument, type DocumentContextValue } from "./document-context";
export { DocumentStore, RENDER_WIDTH } from "./document-store";
export { hasXfaMarker } from "./xfa-marker";
export { unchangedNotice } from "./document-texts";
export { HISTORY_LIMIT } from "./history";
export type {
  DocumentStoreDeps,
  OpenDocument,
  PendingPassword,
  RecentFileEntry,
  TabSummary,
  WorkspaceNotice,
} from "./types";
