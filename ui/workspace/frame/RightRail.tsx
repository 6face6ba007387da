import { useCallback, type Dispatch } from "react";
import { ToolDock } from "../catalogue/ToolDock";
import type { OpenDocument } from "../documents";
import { rightRailPanel, type FrameAction, type FrameState, type RailView } from "./frame-state";
import { NarrowStrip } from "./panels/NarrowStrip";
import { OneClickPanel } from "./panels/OneClickPanel";
import { PagesPanel } from "./panels/PagesPanel";
import { PasswordPanel } from "./panels/PasswordPanel";

export interface RightRailProps {
  doc: OpenDocument;
  state: FrameState;
  dispatch: Dispatch<FrameAction>;
  startTool: (toolId: string) => void;
  setThumbs: (open: boolean) => void;
  setRailView: (view: RailView) => void;
  /** A bookmark that leads to a web address asks before it opens. */
  onWebLink: (url: string) => void;
}

/** Beside the viewer: a tool's panel when one is open, otherwise the page strip or its narrow button. */
export function RightRail({ doc, state, dispatch, startTool, setThumbs, setRailView, onWebLink }: RightRailProps) {
  const pickPage = useCallback((page: number) => dispatch({ type: "request-page", page }), [dispatch]);
  const hidePages = useCallback(() => setThumbs(false), [setThumbs]);
  const dockTool = state.dockTool;
  const keepOpenThrough = useCallback(
    (bytes: Uint8Array) => {
      if (dockTool) dispatch({ type: "dock-own-change", toolId: dockTool, bytes });
    },
    [dispatch, dockTool],
  );
  switch (rightRailPanel(state)) {
    case "password":
      return <PasswordPanel onClose={() => dispatch({ type: "close-password-panel" })} onUnlock={() => startTool("unlock-pdf")} />;
    case "one-click":
      return <OneClickPanel status={state.oneClick!} onClose={() => dispatch({ type: "close-one-click" })} />;
    case "dock":
      // Docks, the read aloud panel, the Ask dock and the cloud conversion docks.
      return (
        <ToolDock
          key={state.dockTool!}
          toolId={state.dockTool!}
          onClose={() => dispatch({ type: "close-dock" })}
          showPage={pickPage}
          keepOpenThrough={keepOpenThrough}
        />
      );
    case "page-strip":
      return (
        <PagesPanel
          doc={doc}
          current={state.currentPage}
          onPick={pickPage}
          onHide={hidePages}
          view={state.railView}
          onView={setRailView}
          onWebLink={onWebLink}
        />
      );
    case "show-pages":
      return <NarrowStrip side="right" glyph="‹" label="Show pages" onClick={() => setThumbs(true)} />;
  }
}
