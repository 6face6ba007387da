import { useCallback, useMemo, useRef, useState, type KeyboardEvent } from "react";
import { pdfFile } from "../../host";
import { useDocument, type OpenDocument } from "../../workspace/documents";
import { errorText } from "../../workspace/errors";
import { BusyButton, useBusy } from "../../workspace/tool-kit";
import { ControlGroup } from "../shared-ui/ControlGroup";
import { DockShell } from "../shared-ui/DockShell";
import { canRedo, canUndo } from "./history";
import { rotateChanged, rotateReducer, seedRotate } from "./rotateState";
import { RotateTile } from "./RotateTile";
import { ROTATE_FALLBACK, saveRotated } from "./saveWorkspace";
import { useSeeded } from "./useSeeded";
import { useGridWindow } from "./useGridWindow";
import { useThumbnails } from "./useThumbnails";
import { historyKey } from "./workspaceKeys";
import "../shared-ui/page-tools.css";
import "./workspace.css";

/** The rotate workspace on the open document: turn single pages or all of them, then save in one step. */
export function RotateView({ onExit }: { onExit: () => void }) {
  const { doc, replace } = useDocument();
  if (!doc) return null;
  return <RotateWorkspace doc={doc} replace={replace} onExit={onExit} />;
}

interface WorkspaceProps {
  doc: OpenDocument;
  replace: (bytes: Uint8Array) => Promise<void>;
  onExit: () => void;
}

function RotateWorkspace({ doc, replace, onExit }: WorkspaceProps) {
  const pageCount = doc.renderer.meta.length;
  const [state, dispatch] = useSeeded(doc.rev, () => seedRotate(pageCount), rotateReducer);
  const [busy, runBusy] = useBusy();
  const [error, setError] = useState<string | null>(null);
  const turns = state.present;
  const grid = useRef<HTMLOListElement>(null);
  const shown = useGridWindow(grid, turns.length);
  const mountedPages = useMemo(() => Array.from({ length: shown.end - shown.first }, (_, i) => shown.first + i), [shown.first, shown.end]);
  const thumbnails = useThumbnails(doc, mountedPages);
  const changed = rotateChanged(turns);
  const turnPage = useCallback((page: number, delta: -90 | 90) => dispatch({ type: "turn-page", page, delta }), [dispatch]);

  const save = async () => {
    setError(null);
    try {
      await runBusy(async () => replace(await saveRotated(pdfFile(doc.bytes, doc.name), turns)));
      onExit();
    } catch (caught) {
      setError(errorText(caught, ROTATE_FALLBACK));
    }
  };

  const onHistoryKey = (event: KeyboardEvent) => {
    const step = historyKey(event);
    if (!step) return;
    event.preventDefault();
    dispatch({ type: step });
  };

  return (
    <div className="pt-workspace" onKeyDown={onHistoryKey}>
      <ol ref={grid} className="pt-grid" aria-label="Pages" style={{ paddingTop: 20 + shown.padTop, paddingBottom: 20 + shown.padBottom }}>
        {mountedPages.map((page) => (
          <RotateTile key={page} page={page} rotation={turns[page]!} image={thumbnails.get(page)} onTurn={turnPage} />
        ))}
      </ol>
      <div className="pt-workspace__dock">
        <DockShell
          title="Rotate pages"
          onClose={onExit}
          error={error}
          footer={<BusyButton label="Save changes" busy={busy} disabled={!changed} onClick={() => void save()} />}
        >
          <ControlGroup label="Rotate all pages">
            <div className="pt-row">
              <button type="button" className="tk-secondary" onClick={() => dispatch({ type: "turn-all", delta: -90 })}>
                ⟲ Left
              </button>
              <button type="button" className="tk-secondary" onClick={() => dispatch({ type: "turn-all", delta: 90 })}>
                ⟳ Right
              </button>
            </div>
          </ControlGroup>
          <div className="pt-row">
            <button type="button" className="tk-secondary pt-small" title="Undo" disabled={!canUndo(state)} onClick={() => dispatch({ type: "undo" })}>
              <span aria-hidden="true">↶</span> Undo
            </button>
            <button type="button" className="tk-secondary pt-small" title="Redo" disabled={!canRedo(state)} onClick={() => dispatch({ type: "redo" })}>
              <span aria-hidden="true">↷</span> Redo
            </button>
          </div>
          <button type="button" className="tk-secondary" disabled={!changed} onClick={() => dispatch({ type: "reset" })}>
            Reset all
          </button>
        </DockShell>
      </div>
    </div>
  );
}
