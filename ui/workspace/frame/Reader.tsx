import { useCallback, useMemo, useState, type Dispatch, type ReactNode } from "react";
import type { LinkActions } from "../../engine";
import { openUrl } from "../../host";
import { useDocument } from "../documents";
import { errorText } from "../errors";
import { WEB_LINK_FAILED } from "../viewer/viewer-texts";
import { WebLinkDialog } from "../viewer/WebLinkDialog";
import { CategoryTabs } from "../catalogue/CategoryTabs";
import { ToolRail } from "../catalogue/ToolRail";
import type { OpenDocument } from "../documents";
import { FindBar } from "../find/FindBar";
import type { FindController, FindState } from "../find/find-controller";
import { currentOnPage, matchesOnPage } from "../find/find-bar";
import { FindHighlights } from "../find/FindHighlights";
import { PageViewer } from "../viewer/PageViewer";
import { ViewerToolbar } from "../viewer/ViewerToolbar";
import {
  activeRailTool,
  centreToolId,
  centreView,
  isEditing,
  type FrameAction,
  type FrameState,
} from "./frame-state";
import type { LayoutActions } from "./hooks/use-saved-layout";
import { toolUi } from "../../tools/registry";
import { RetypeEditor } from "../../tools/retype/RetypeEditor";
import { ModeView } from "./ModeView";
import { NarrowStrip } from "./panels/NarrowStrip";
import { RightRail } from "./RightRail";
import "./frame.css";

export interface ReaderProps {
  doc: OpenDocument;
  state: FrameState;
  dispatch: Dispatch<FrameAction>;
  find: FindState;
  findController: FindController;
  findFocus: number;
  startTool: (toolId: string) => void;
  layout: LayoutActions;
}

/** The active document: the toolbar row, then the tool rail, the centre and the right rail. */
export function Reader({ doc, state, dispatch, find, findController, findFocus, startTool, layout }: ReaderProps) {
  const view = centreView(state);
  const onZoom = useCallback((zoom: number) => dispatch({ type: "set-zoom", zoom }), [dispatch]);
  const onPageChange = useCallback((page: number) => dispatch({ type: "page-changed", page }), [dispatch]);
  const onPageCount = useCallback((count: number) => dispatch({ type: "page-count", count }), [dispatch]);

  // Internal links land on their page; a web link asks first.
  const { report } = useDocument();
  const [webLink, setWebLink] = useState<string | null>(null);
  const links = useMemo<LinkActions>(
    () => ({ goToPage: (page) => dispatch({ type: "request-page", page }), openWeb: setWebLink }),
    [dispatch],
  );
  const openWebLink = () => {
    const url = webLink;
    setWebLink(null);
    if (url) openUrl(url).catch((error: unknown) => report(typeof error === "string" && error !== "invalid url" ? error : errorText(error, WEB_LINK_FAILED)));
  };

  const highlightsOn = find.open && find.matches.length > 0;
  const centreTool = view === "viewer" ? null : centreToolId(view, state);
  const Editor = view === "markup" && centreTool ? toolUi(centreTool)?.Editor : undefined;
  // Asked only for the pages that are mounted.
  const { matches, index: current } = find;
  const renderOverlay = useCallback(
    (index: number, width: number, height: number) => {
      const group = matchesOnPage(matches, index);
      if (group.matches.length === 0) return null;
      return <FindHighlights group={group} current={currentOnPage(group, current)} width={width} height={height} />;
    },
    [matches, current],
  );

  const ViewerMode = centreTool ? toolUi(centreTool)?.ViewerMode : undefined;
  const exitMode = useCallback(() => dispatch({ type: "exit-mode" }), [dispatch]);
  // A tool that works over the pages shows the same viewer, keeping its zoom and scrolling.
  // Only the plain reader lays text and links over the pages; tool modes own the pointer.
  const viewer = (overlay: ((index: number, width: number, height: number) => ReactNode) | undefined, pageLinks: LinkActions | null = null) => (
    <PageViewer
      key={doc.id}
      doc={doc}
      zoom={state.zoom}
      scrollToPage={state.requestedPage}
      onPageChange={onPageChange}
      onPageCount={onPageCount}
      renderOverlay={overlay}
      onZoom={onZoom}
      links={pageLinks}
    />
  );

  return (
    <>
      <div className="toolbar-row">
        <CategoryTabs value={state.categoryTab} onChange={layout.chooseCategory} />
        <ViewerToolbar zoom={state.zoom} onZoom={onZoom} page={state.currentPage} pageCount={state.pageCount} editing={isEditing(state)} />
      </div>
      <div className="reader-row">
        {state.railOpen ? (
          <ToolRail
            categoryTab={state.categoryTab}
            activeToolId={activeRailTool(state)}
            onStartTool={startTool}
            onHide={() => layout.setRail(false)}
          />
        ) : (
          <NarrowStrip side="left" glyph="›" label="Show tools" onClick={() => layout.setRail(true)} />
        )}
        {view === "viewer" ? (
          <>
            <div className="reader-centre">
              {find.open && (
                <FindBar
                  term={find.term}
                  onTerm={findController.setTerm}
                  count={find.matches.length}
                  index={find.index}
                  onNext={findController.next}
                  onPrev={findController.prev}
                  onClose={findController.close}
                  focusRequest={findFocus}
                />
              )}
              {viewer(highlightsOn ? renderOverlay : undefined, links)}
            </div>
            <RightRail
              doc={doc}
              state={state}
              dispatch={dispatch}
              startTool={startTool}
              setThumbs={layout.setThumbs}
              setRailView={layout.setRailView}
              onWebLink={setWebLink}
            />
          </>
        ) : view === "retype" ? (
          <div className="reader-centre">
            <RetypeEditor
              key={doc.id}
              zoom={state.zoom}
              scrollToPage={state.requestedPage}
              onPageChange={onPageChange}
              onPageCount={onPageCount}
              onClose={exitMode}
              onMarkup={() => dispatch({ type: "switch-to-markup" })}
            />
          </div>
        ) : Editor && state.markup ? (
          <div className="reader-centre">
            <Editor
              key={doc.id}
              mode={state.markup}
              zoom={state.zoom}
              scrollToPage={state.requestedPage}
              onPageChange={onPageChange}
              onPageCount={onPageCount}
              onClose={exitMode}
              onRetype={() => dispatch({ type: "switch-to-retype" })}
            />
          </div>
        ) : ViewerMode ? (
          <ViewerMode onExit={exitMode} viewer={viewer} />
        ) : (
          <div className="reader-centre">
            <ModeView toolId={centreTool!} onExit={exitMode} />
          </div>
        )}
      </div>
      {webLink !== null && <WebLinkDialog url={webLink} onCancel={() => setWebLink(null)} onOpen={openWebLink} />}
    </>
  );
}
