import { useCallback, type Dispatch } from "react";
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
import { ModeView } from "./ModeView";
import { toolUi } from "../../tools/registry";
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
              <PageViewer
                key={doc.id}
                doc={doc}
                zoom={state.zoom}
                scrollToPage={state.requestedPage}
                onPageChange={onPageChange}
                onPageCount={onPageCount}
                renderOverlay={highlightsOn ? renderOverlay : undefined}
              />
            </div>
            <RightRail doc={doc} state={state} dispatch={dispatch} startTool={startTool} setThumbs={layout.setThumbs} />
          </>
        ) : Editor && state.markup ? (
          <div className="reader-centre">
            <Editor
              key={doc.id}
              mode={state.markup}
              zoom={state.zoom}
              scrollToPage={state.requestedPage}
              onPageChange={onPageChange}
              onPageCount={onPageCount}
              onClose={() => dispatch({ type: "exit-mode" })}
              onRetype={() => dispatch({ type: "switch-to-retype" })}
            />
          </div>
        ) : (
          <div className="reader-centre">
            <ModeView toolId={centreTool!} name={view === "retype" ? "Retype text" : undefined} onExit={() => dispatch({ type: "exit-mode" })} />
          </div>
        )}
      </div>
    </>
  );
}
