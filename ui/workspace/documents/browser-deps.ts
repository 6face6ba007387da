import { openPageRenderer } from "../../engine";
import { historyDrop, historyGet, historyPut, readFileAsFile, saveBytesAs, writeBytes } from "../../host";
import type { DocumentStoreDeps, RecentFileEntry } from "./types";

/** The store's parts in the running interface: the engine and the host. */
export function browserDocumentDeps(addRecent: (entry: RecentFileEntry) => unknown): DocumentStoreDeps {
  return {
    openRenderer: (bytes, width, password) => openPageRenderer(bytes, width, password),
    readFileAsFile,
    saveBytesAs,
    writeBytes,
    addRecent,
    now: () => Date.now(),
    historyStash: { put: historyPut, get: historyGet, drop: historyDrop },
  };
}
