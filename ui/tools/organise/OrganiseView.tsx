import { useMemo, useRef, useState, type DragEvent, type KeyboardEvent } from "react";
import { pdfFile } from "../../host";
import { useDocument, type OpenDocument } from "../../workspace/documents";
import { errorText } from "../../workspace/errors";
import { BusyButton, useBusy } from "../../workspace/tool-kit";
import { DockShell } from "../shared-ui/DockShell";
import { toolName } from "../shared-ui/toolName";
import { canRedo, canUndo } from "./history";
import { organiseChanged, seedOrganise } from "./organiseState";
import { OrganiseTile, type TileHandlers } from "./OrganiseTile";
import { ORGANISE_FALLBACK, saveOrganised } from "./saveWorkspace";
import { organiseWorkspaceReducer } from "./tileMoves";
import { useGridWindow } from "./useGridWindow";
import { useSeeded } from "./useSeeded";
import { useThumbnails } from "./useThumbnails";
import { useTileFocus } from "./useTileFocus";
import { focusAfterDelete, historyKey, tileCommand } from "./workspaceKeys";
import "../shared-ui/page-tools.css";
import "./workspace.css";

/** The organise workspace on the open document: reorder, turn and delete pages, then rebuild it in one step. */
export function OrganiseView({ onExit }: { onExit: () => void }) {
  const { doc, replace } = useDocument();
  if (!doc) return null;
  return <OrganiseWorkspace doc={doc} replace={replace} onExit={onExit} />;
}

interface WorkspaceProps {
  doc: OpenDocument;
  replace: (bytes: Uint8Array) => Promise<void>;
  onExit: () => void;
}

function OrganiseWorkspace({ doc, replace, onExit }: WorkspaceProps) {
  const pageCount = doc.renderer.meta.length;
  const [state, dispatch] = useSeeded(doc.rev, () => seedOrganise(pageCount), organiseWorkspaceReducer);
  const [busy, runBusy] = useBusy();
  const [error, setError] = useState<string | null>(null);
  const [dropAt, setDropAt] = useState<number | null>(null);
  const { grid, focusTile, reveal } = useTileFocus<HTMLOListElement>();
  const tiles = state.present;
  const shown = useGridWindow(grid, tiles.length);
  reveal.current = shown.reveal;
  const mounted = tiles.slice(shown.first, shown.end);
  const thumbnails = useThumbnails(doc, mounted.map((tile) => tile.pageIndex));

  // The handlers are made once so that tiles redraw only when their own data changes;
  // what they need of the current state they read here.
  const latest = useRef({ count: tiles.length, dragFrom: null as number | null });
  latest.current.count = tiles.length;

  const handlers = useMemo<TileHandlers>(() => {
    const clearDrag = () => {
      latest.current.dragFrom = null;
      setDropAt(null);
    };
    return {
      move: (position, delta) => dispatch({ type: "move", position, delta }),
      rotate: (position) => dispatch({ type: "rotate", position }),
      remove: (position) => dispatch({ type: "delete", position }),
      keyDown(position, event) {
        if (event.target !== event.currentTarget) return;
        const { count } = latest.current;
        const command = tileCommand(event, position, count);
        if (!command) return;
        event.preventDefault();
        switch (command.kind) {
          case "focus":
            focusTile(command.to);
            return;
          case "move":
            dispatch({ type: "move-to", from: command.from, to: command.to });
            focusTile(command.to);
            return;
          case "rotate":
            dispatch({ type: "rotate", position });
            return;
          case "delete": {
            dispatch({ type: "delete", position });
            const next = focusAfterDelete(position, count - 1);
            if (next !== null) focusTile(next);
            return;
          }
        }
      },
      dragStart(position) {
        latest.current.dragFrom = position;
      },
      dragOver(position, event: DragEvent) {
        if (latest.current.dragFrom === null) return;
        event.preventDefault();
        event.dataTransfer.dropEffect = "move";
        setDropAt(latest.current.dragFrom === position ? null : position);
      },
      drop(position, event: DragEvent) {
        const from = latest.current.dragFrom;
        if (from === null) return;
        event.preventDefault();
        dispatch({ type: "move-to", from, to: position });
        clearDrag();
      },
      dragEnd: clearDrag,
    };
  }, [dispatch, focusTile]);

  const save = async () => {
    setError(null);
    try {
      await runBusy(async () => replace(await saveOrganised(pdfFile(doc.bytes, doc.name), tiles)));
      onExit();
    } catch (caught) {
      setError(errorText(caught, ORGANISE_FALLBACK));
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
        {mounted.map((tile, offset) => (
          <OrganiseTile
            key={tile.id}
            tile={tile}
            position={shown.first + offset}
            isLast={shown.first + offset === tiles.length - 1}
            image={thumbnails.get(tile.pageIndex)}
            dropTarget={dropAt === shown.first + offset}
            handlers={handlers}
          />
        ))}
      </ol>
      <div className="pt-workspace__dock">
        <DockShell title={toolName("organize-pdf")} onClose={onExit} error={error}>
          <p className="pt-line">
            {tiles.length} of {pageCount} pages kept
          </p>
          <div className="pt-row">
            <button type="button" className="tk-secondary pt-small" title="Undo last change" disabled={!canUndo(state)} onClick={() => dispatch({ type: "undo" })}>
              <span aria-hidden="true">↶</span> Undo
            </button>
            <button type="button" className="tk-secondary pt-small" title="Redo" disabled={!canRedo(state)} onClick={() => dispatch({ type: "redo" })}>
              <span aria-hidden="true">↷</span> Redo
            </button>
          </div>
          <BusyButton label="Save changes" busy={busy} disabled={!organiseChanged(tiles, pageCount)} onClick={() => void save()} />
        </DockShell>
      </div>
    </div>
  );
}
