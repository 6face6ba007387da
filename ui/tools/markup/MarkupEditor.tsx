import { useCallback, useEffect, useMemo, useReducer, useRef, useState } from "react";
import { useDocument } from "../../workspace/documents";
import { errorText } from "../../workspace/errors";
import { useBusy } from "../../workspace/tool-kit";
import type { PageRequest } from "../../workspace/viewer/page-request";
import { PageViewer } from "../../workspace/viewer/PageViewer";
import { burnMarkup } from "./burnMarkup";
import { toBurnItems } from "./burnItems";
import { editorReducer, initialEditorState } from "./editorState";
import { MarkupDock } from "./MarkupDock";
import type { MarkupItem, MarkupMode } from "./markupTypes";
import { groupByPage } from "./pageGroups";
import { PageOverlay, type Pens } from "./PageOverlay";
import { keepSignature, loadSignature } from "./signature/storedSignature";
import { useDeleteKey } from "./useDeleteKey";
import { applyRedaction } from "../redact/applyRedaction";
import { redactionBoxes } from "../redact/redactionBoxes";
import { MarkMatches } from "../redact/MarkMatches";
import { useMarkMatches } from "../redact/useMarkMatches";
import "../shared-ui/page-tools.css";
import "./markup.css";

export const SAVE_FALLBACK = "Could not save your changes.";

export interface MarkupEditorProps {
  mode: MarkupMode;
  zoom: number;
  scrollToPage: PageRequest | null;
  onPageChange: (index: number) => void;
  onPageCount: (count: number) => void;
  onClose: () => void;
  /** Edit mode: hands over to the retype view. */
  onRetype: () => void;
}

const NO_ITEMS: readonly MarkupItem[] = [];

/** The items of each page, each page's list kept while its items stay the same. */
function usePageGroups(items: readonly MarkupItem[]): ReadonlyMap<number, readonly MarkupItem[]> {
  const last = useRef<ReadonlyMap<number, readonly MarkupItem[]>>(new Map());
  return useMemo(() => (last.current = groupByPage(items, last.current)), [items]);
}

/** The signature the pad starts with in sign mode: undefined until the settings were read. */
function useStoredSignature(mode: MarkupMode, onLoaded: (signature: string | null) => void): string | null | undefined {
  const [stored, setStored] = useState<string | null | undefined>(mode === "sign" ? undefined : null);
  useEffect(() => {
    if (mode !== "sign") return;
    let live = true;
    loadSignature().then((signature) => {
      if (!live) return;
      setStored(signature);
      onLoaded(signature);
    });
    return () => {
      live = false;
    };
    // Read once per opening in sign mode.
  }, [mode]);
  return stored;
}

/** The markup editor: the pages with an editing layer over each, and the dock with its tools. */
export function MarkupEditor({ mode, zoom, scrollToPage, onPageChange, onPageCount, onClose, onRetype }: MarkupEditorProps) {
  const { doc, replace } = useDocument();
  const [state, dispatch] = useReducer(editorReducer, mode, initialEditorState);
  const [signature, setSignature] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [saving, runSaving] = useBusy();
  const startingSignature = useStoredSignature(mode, setSignature);
  const markMatches = useMarkMatches(doc, state.items, dispatch);

  useEffect(() => dispatch({ type: "mode", mode }), [mode]);
  useDeleteKey(state.selectedId !== null, () => dispatch({ type: "delete-selected" }));

  const groups = usePageGroups(state.items);
  // The newest text item takes the keyboard focus when it appears.
  const newest = state.items.at(-1);
  const focusId = newest?.kind === "text" && newest.text === "" ? newest.id : null;
  const pens: Pens = useMemo(
    () => ({ tool: state.tool, textColour: state.textColour, highlightColour: state.highlightColour, size: state.size, family: state.family, signature }),
    [state.tool, state.textColour, state.highlightColour, state.size, state.family, signature],
  );
  const meta = doc?.renderer.meta;
  const renderOverlay = useCallback(
    (index: number, width: number, height: number) => {
      const pageMeta = meta?.[index];
      const scale = pageMeta && pageMeta.wPt > 0 ? width / pageMeta.wPt : 1;
      return (
        <PageOverlay
          page={index}
          width={width}
          height={height}
          scale={scale}
          items={groups.get(index) ?? NO_ITEMS}
          selectedId={state.selectedId}
          focusId={focusId}
          pens={pens}
          dispatch={dispatch}
        />
      );
    },
    [meta, groups, state.selectedId, focusId, pens],
  );

  const onSignature = useCallback((dataUrl: string | null) => {
    setSignature(dataUrl);
    // Clearing the pad keeps the stored picture; a failed write only loses the keeping.
    if (dataUrl) keepSignature(dataUrl).catch((caught: unknown) => console.error("[handled error]", caught));
  }, []);

  if (!doc) return null;

  const save = async () => {
    if (state.items.length === 0) {
      onClose();
      return;
    }
    setError(null);
    try {
      await runSaving(async () => {
        if (mode === "redact") {
          // Replaced only once the result has been read back and found clean.
          await replace(await applyRedaction(doc.bytes, redactionBoxes(state.items)));
          return;
        }
        const instructions = toBurnItems(state.items, (page) => doc.renderer.meta[page]?.hPt);
        await replace(await burnMarkup(doc.bytes, instructions));
      });
      onClose();
    } catch (caught) {
      setError(errorText(caught, SAVE_FALLBACK));
    }
  };

  return (
    <div className="mk-editor">
      <div className="mk-editor__pages">
        <PageViewer
          key={doc.id}
          doc={doc}
          zoom={zoom}
          scrollToPage={scrollToPage}
          onPageChange={onPageChange}
          onPageCount={onPageCount}
          renderOverlay={renderOverlay}
        />
      </div>
      <div className="mk-editor__dock">
        <MarkupDock
          mode={mode}
          state={state}
          dispatch={dispatch}
          error={error}
          saving={saving}
          onSave={save}
          onClose={onClose}
          onRetype={onRetype}
          startingSignature={startingSignature}
          onSignature={onSignature}
          matchMarker={<MarkMatches onMark={markMatches} disabled={saving} />}
        />
      </div>
    </div>
  );
}
