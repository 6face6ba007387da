import { useCallback, useEffect, useLayoutEffect, useReducer, useState } from "react";
import { provideActiveReplace, underAutomation } from "../../app/test-hooks";
import { useDocument } from "../documents";
import { useFind } from "../find/use-find";
import { HomeScreen } from "../home/HomeScreen";
import { PrintStatus } from "../print/PrintStatus";
import { keepScreenPicturesOnly } from "../viewer/screen-pictures";
import { DocumentTabs } from "./DocumentTabs";
import { findShortcutAllowed, frameReducer, framesTakeDrops, INITIAL_FRAME_STATE } from "./frame-state";
import { useFindShortcut } from "./hooks/use-find-shortcut";
import { useReaderShortcuts } from "./hooks/use-reader-shortcuts";
import { useSavedLayout } from "./hooks/use-saved-layout";
import { useToolStart } from "./hooks/use-tool-start";
import { useWindowDrops } from "./hooks/use-window-drops";
import { PageToolView } from "./PageToolView";
import { WorkspaceNotice } from "./panels/WorkspaceNotice";
import { Reader } from "./Reader";
import "./frame.css";

/**
 * Everything below the title bar: the document tabs and either the home screen, a tool's page,
 * or the active document with its tools. Decides which panel or mode shows and starts tools.
 */
export function Frame() {
  const documents = useDocument();
  const { doc, tabs, openPath, replace, notice, dismissNotice, report, notePage } = documents;
  const [state, dispatch] = useReducer(frameReducer, INITIAL_FRAME_STATE);

  // A new revision of the active document closes what worked on the old one, before anything
  // is drawn for the new one.
  const rev = doc?.rev ?? null;
  if (state.lastSeenRev !== rev) dispatch({ type: "document-changed", rev, docId: doc?.id ?? null, bytes: doc?.bytes ?? null });

  const showPage = useCallback((page: number) => dispatch({ type: "request-page", page }), []);
  const [find, findController] = useFind(showPage);
  const bytes = doc?.bytes;
  const password = doc?.password ?? null;
  const renderer = doc?.renderer;
  useLayoutEffect(() => {
    findController.close();
    const inUse = () => renderer?.inUse?.();
    findController.setDocument(rev !== null && bytes ? { rev, bytes, password, inUse } : null);
    // The revision names the bytes: they change together.
  }, [findController, rev]);

  const [findFocus, setFindFocus] = useState(0);
  useFindShortcut(findShortcutAllowed(state, doc !== null), () => {
    findController.open();
    setFindFocus((n) => n + 1);
  });

  // Drawn pages of closed documents are freed at once.
  const openIds = tabs.map((tab) => tab.id).join("\n");
  useEffect(() => keepScreenPicturesOnly(openIds === "" ? [] : openIds.split("\n")), [openIds]);

  useReaderShortcuts({ documents, state, dispatch });
  // Reopening a closed tab brings it back at the page it showed.
  const docId = doc?.id ?? null;
  const shownPage = state.currentPage;
  useEffect(() => {
    if (docId !== null) notePage(docId, shownPage);
  }, [docId, shownPage, notePage]);

  const layout = useSavedLayout(state, dispatch);
  const startTool = useToolStart({ doc, state, dispatch, openPath, replace, report });
  useWindowDrops(framesTakeDrops(state), openPath);

  // End-to-end tests change documents the way tools do, before the tools themselves exist.
  useEffect(() => {
    if (!underAutomation()) return;
    provideActiveReplace(doc ? (next) => replace(next) : null);
    return () => provideActiveReplace(null);
  }, [doc, replace]);

  let content;
  // The home screen shows the store's error itself; everywhere else a failure floats over the view.
  let showsHome = false;
  if (doc) {
    content = (
      <Reader
        doc={doc}
        state={state}
        dispatch={dispatch}
        find={find}
        findController={findController}
        findFocus={findFocus}
        startTool={startTool}
        layout={layout}
      />
    );
  } else if (state.pageTool !== null) {
    content = <PageToolView toolId={state.pageTool} onBack={() => dispatch({ type: "clear-page-tool" })} />;
  } else {
    showsHome = true;
    content = <HomeScreen onStartTool={startTool} />;
  }

  return (
    <main className="app-frame" aria-label="Workspace">
      {tabs.length > 0 && <DocumentTabs />}
      {content}
      {notice && !showsHome && <WorkspaceNotice notice={notice} onDismiss={dismissNotice} />}
      <PrintStatus />
    </main>
  );
}
