import { useEffect, useRef, useState } from "react";
import { pickPdfPath } from "../../host";
import { useDocument } from "../documents";
import { errorText } from "../errors";
import { printDocument } from "../print/print-state";
import { PRINT_LABEL } from "../print/print-texts";
import { pageIndicatorText, SAVE_AS_LABEL, SAVED_LABEL, SAVED_LABEL_MS } from "./viewer-texts";
import { FIT_WIDTH_ZOOM, zoomIn, zoomLabel, zoomOut } from "./zoom";
import "./viewer.css";

export interface ViewerToolbarProps {
  zoom: number;
  onZoom: (zoom: number) => void;
  page: number;
  pageCount: number;
  /** True while a full-screen tool mode is shown: its own history rules, so undo and redo hide. */
  editing: boolean;
}

const OPEN_FAILED = "Could not open this file.";
const SAVE_FAILED = "Could not save the file.";

/** The host fails with its own one-sentence text; anything else goes through the error-text rule. */
function failureText(error: unknown, fallback: string): string {
  return typeof error === "string" && error !== "" ? error : errorText(error, fallback);
}

function UndoGlyph({ flip = false }: { flip?: boolean }) {
  return (
    <svg width="16" height="16" viewBox="0 0 16 16" aria-hidden="true" style={flip ? { transform: "scaleX(-1)" } : undefined}>
      <path d="M6 3.5 2.5 7 6 10.5M3 7h6.5a4 4 0 0 1 0 8H8" fill="none" stroke="currentColor" strokeWidth="1.5" strokeLinecap="round" strokeLinejoin="round" />
    </svg>
  );
}

/** "Saved ✓" for a moment after a save, then "Save as…" again. */
function useSavedFlash(): [boolean, () => void] {
  const [saved, setSaved] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);
  const flash = () => {
    clearTimeout(timer.current);
    setSaved(true);
    timer.current = setTimeout(() => setSaved(false), SAVED_LABEL_MS);
  };
  return [saved, flash];
}

/** Undo and redo, zoom, the page indicator, and Open, "Save as…" and Close for the active document. */
export function ViewerToolbar({ zoom, onZoom, page, pageCount, editing }: ViewerToolbarProps) {
  const { doc, canUndo, canRedo, undo, redo, openPath, save, close } = useDocument();
  const [saved, flashSaved] = useSavedFlash();
  const [problem, setProblem] = useState<string | null>(null);

  const open = async () => {
    setProblem(null);
    try {
      const path = await pickPdfPath();
      if (path !== null) await openPath(path);
    } catch (error) {
      setProblem(failureText(error, OPEN_FAILED));
    }
  };

  const saveAs = async () => {
    setProblem(null);
    try {
      if ((await save()) !== null) flashSaved();
    } catch (error) {
      setProblem(failureText(error, SAVE_FAILED));
    }
  };

  const indicator = pageIndicatorText(page, pageCount);
  return (
    <div className="viewer-toolbar" role="toolbar" aria-label="Document">
      <div className="viewer-toolbar__group">
        {!editing && (
          <>
            <button type="button" className="viewer-toolbar__icon" title="Undo" aria-label="Undo" disabled={!canUndo} onClick={() => void undo()}>
              <UndoGlyph />
            </button>
            <button type="button" className="viewer-toolbar__icon" title="Redo" aria-label="Redo" disabled={!canRedo} onClick={() => void redo()}>
              <UndoGlyph flip />
            </button>
            <span className="viewer-toolbar__separator" aria-hidden="true" />
          </>
        )}
        <button type="button" className="viewer-toolbar__icon" title="Zoom out" aria-label="Zoom out" onClick={() => onZoom(zoomOut(zoom))}>
          −
        </button>
        <span className="viewer-toolbar__zoom" aria-live="polite">
          {zoomLabel(zoom)}
        </span>
        <button type="button" className="viewer-toolbar__icon" title="Zoom in" aria-label="Zoom in" onClick={() => onZoom(zoomIn(zoom))}>
          ＋
        </button>
        <button type="button" className="viewer-toolbar__icon" title="Fit width" aria-label="Fit width" onClick={() => onZoom(FIT_WIDTH_ZOOM)}>
          ⤢
        </button>
        {indicator !== "" && <span className="viewer-toolbar__pages">{indicator}</span>}
      </div>
      <div className="viewer-toolbar__group">
        {problem && (
          <span className="viewer-toolbar__problem" role="alert">
            {problem}
          </span>
        )}
        <button type="button" className="viewer-toolbar__button" onClick={() => void open()}>
          Open
        </button>
        <button type="button" className="viewer-toolbar__button" onClick={() => void saveAs()}>
          {saved ? SAVED_LABEL : SAVE_AS_LABEL}
        </button>
        {!editing && (
          <button type="button" className="viewer-toolbar__button" title="Print (Ctrl+P)" disabled={!doc} onClick={() => doc && printDocument(doc)}>
            {PRINT_LABEL}
          </button>
        )}
        <button type="button" className="viewer-toolbar__button" onClick={close}>
          Close
        </button>
      </div>
    </div>
  );
}
