// The only way the rest of the interface reaches the native host.
export { openDialog, pickFiles, pickFolder, pickPdfPath, saveBlobAs, saveBytesAs, saveDialog } from "./dialogs";
export type { OpenDialogOptions, OpenDialogResult, PickFilter, SaveDialogOptions } from "./dialogs";
export { imageFilter, pdfFilter, saveFilterFor } from "./filters";
export type { DialogFilter } from "./filters";
export { fileNameOf, pathExists, pdfFile, readFile, readFileAsFile, writeBytes } from "./files";
export { historyDrop, historyGet, historyPut } from "./history";
export { mimeTypeOf } from "./mime";
export { onPrintEnded, onPrintPage, printCancel, printPage, printStart } from "./print";
export type { PrintEnded, PrintOutcome, PrintPageSize, PrintPageWanted } from "./print";
export { displayPath } from "./path-text";
export { mergeSettings, readSettings, updateSettings, writeSettings } from "./settings";
export type { Settings } from "./settings";
export {
  getStartupFile,
  openDefaultAppsSettings,
  openFolder,
  openUrl,
  openWithDefaultApp,
  revealInFolder,
  sendTelemetryPing,
  startLoopback,
} from "./system";
export { networkOnline, onNetworkChanged, sessionTokenClear, sessionTokenGet, sessionTokenSet } from "./account";
export type { StoredSessionToken } from "./account";
export { listen, onCallback, onCloseRequested, onDragDrop, onOpenFile } from "./events";
export type { DragDropEvent, Unlisten } from "./events";
export {
  appVersion,
  destroyWindow,
  hostReady,
  isWindowMaximized,
  minimizeWindow,
  requestWindowClose,
  setZoomFactor,
  startWindowDrag,
  toggleMaximizeWindow,
} from "./window";
export { checkForUpdate, installUpdate, restartApp } from "./updates";
export type { InstallKind, Update, UpdateProgressEvent } from "./updates";
export { setHostTransport } from "./transport";
export type { HostTransport } from "./transport";
