import { useEffect, useMemo, useRef, useState, useSyncExternalStore, type ReactNode } from "react";
import { setCloseGuard } from "../../app/close-guard";
import { ErrorBoundary } from "../../app/ErrorBoundary";
import { provideDocumentProbe } from "../../app/engine-hooks";
import { setFileOpener } from "../../app/file-intake";
import { browserDocumentDeps } from "./browser-deps";
import { DocumentContext, type DocumentContextValue } from "./document-context";
import { DocumentDialogs } from "./DocumentDialogs";
import { DocumentStore } from "./document-store";
import type { DocumentStoreDeps, RecentFileEntry } from "./types";

export interface DocumentProviderProps {
  /** Records a file opened by path among the recent files; its failures are ignored. */
  addRecent?: (entry: RecentFileEntry) => unknown;
  /** Replaces the engine or host (tests). */
  deps?: DocumentStoreDeps;
  children?: ReactNode;
}

const noRecent = () => undefined;

/**
 * Holds the open documents, shows the password prompt and the unsaved-changes dialogs, guards
 * the window's close, and takes the paths handed to the window from outside.
 */
export function DocumentProvider({ addRecent = noRecent, deps, children }: DocumentProviderProps) {
  // The recent-files function may change between renders; the store keeps calling the latest.
  const addRecentRef = useRef(addRecent);
  useEffect(() => {
    addRecentRef.current = addRecent;
  }, [addRecent]);
  const [store] = useState(() => new DocumentStore(deps ?? browserDocumentDeps((entry) => addRecentRef.current(entry))));
  const state = useSyncExternalStore(store.subscribe, store.getState);

  useEffect(() => {
    store.start();
    const removeGuard = setCloseGuard(store.requestQuit);
    const removeOpener = setFileOpener(store.openPath);
    // End-to-end tests read what is open through this; it changes nothing.
    const removeProbe = provideDocumentProbe(store.getState);
    return () => {
      removeGuard();
      removeOpener();
      removeProbe();
      store.dispose();
    };
  }, [store]);

  const value = useMemo<DocumentContextValue>(() => {
    const doc = state.docs.find((candidate) => candidate.id === state.activeId) ?? null;
    return {
      tabs: state.docs.map(({ id, name, dirty }) => ({ id, name, dirty })),
      activeId: state.activeId,
      doc,
      error: state.error,
      notice: state.notice,
      dismissNotice: store.dismissNotice,
      report: store.report,
      openFile: store.openFile,
      openPath: store.openPath,
      replace: store.replaceFor(state.activeId),
      undo: store.undo,
      redo: store.redo,
      canUndo: (doc?.past.length ?? 0) > 0,
      canRedo: (doc?.future.length ?? 0) > 0,
      close: store.close,
      closeTab: store.closeTab,
      switchTab: store.switchTab,
      goHome: store.goHome,
      save: store.save,
      saveInPlace: store.saveInPlace,
      reopenClosed: store.reopenClosed,
      notePage: store.notePage,
      confirmCloseId: state.confirmCloseId,
      confirmClose: store.confirmClose,
      cancelClose: store.cancelClose,
    };
  }, [store, state.docs, state.activeId, state.error, state.notice, state.confirmCloseId]);

  return (
    <DocumentContext.Provider value={value}>
      {children}
      {/* Outside the views' error screen, so that the quit question still shows over it; a
          dialog that fails must not take the documents down either. */}
      <ErrorBoundary>
        <DocumentDialogs store={store} state={state} />
      </ErrorBoundary>
    </DocumentContext.Provider>
  );
}
