import type { Dispatch, ReactNode } from "react";
import { BusyButton, SegmentedControl } from "../../workspace/tool-kit";
import { DockShell } from "../shared-ui/DockShell";
import { activeText, historyButtons, markedColour, sizeFromEntry, TOOLS_OF_MODE, type EditorAction, type EditorState } from "./editorState";
import { FONT_FAMILIES, HIGHLIGHT_COLOURS, TEXT_COLOURS, type FontFamily, type MarkupMode } from "./markupTypes";
import { SignaturePad } from "./signature/SignaturePad";

export const DOCK_TITLES: Record<MarkupMode, string> = { edit: "Edit PDF", sign: "Fill & sign", redact: "Redact" };

export interface MarkupDockProps {
  mode: MarkupMode;
  state: EditorState;
  dispatch: Dispatch<EditorAction>;
  error: string | null;
  saving: boolean;
  onSave: () => void;
  onClose: () => void;
  onRetype: () => void;
  /** Sign mode: the stored signature the pad starts with (undefined while it is being read). */
  startingSignature?: string | null;
  onSignature: (dataUrl: string | null) => void;
  /** Redact mode: the search whose matches become boxes. */
  matchMarker?: ReactNode;
}

type EditHalf = "markup" | "retype";
const EDIT_HALVES = [
  { value: "markup" as EditHalf, label: "Add & mark up" },
  { value: "retype" as EditHalf, label: "Retype text" },
];

/** The editor's tools: what to draw with, in which colour and font, and the save. */
export function MarkupDock({ mode, state, dispatch, error, saving, onSave, onClose, onRetype, startingSignature, onSignature, matchMarker }: MarkupDockProps) {
  const buttons = historyButtons(state);
  const text = activeText(state);
  const palette = state.tool === "highlight" ? HIGHLIGHT_COLOURS : TEXT_COLOURS;
  const marked = markedColour(state);
  const size = text?.size ?? state.size;
  const family = text?.family ?? state.family;

  return (
    <DockShell
      title={DOCK_TITLES[mode]}
      onClose={onClose}
      error={error}
      footer={
        <>
          <BusyButton label={mode === "redact" ? "Apply redactions" : "Save changes"} onClick={onSave} busy={saving} />
          {mode === "redact" && (
            <p className="pt-fine">
              <strong>Permanent.</strong> The pixels are destroyed, then checked.
            </p>
          )}
        </>
      }
    >
      {mode === "edit" && (
        <div className="mk-field">
          <span className="mk-field__label">What to edit</span>
          <SegmentedControl label="What to edit" value={"markup" as EditHalf} options={EDIT_HALVES} onChange={(half) => half === "retype" && onRetype()} />
        </div>
      )}
      {mode !== "redact" && (
        <>
          <div className="pt-row" role="group" aria-label="Tools">
            {TOOLS_OF_MODE[mode].map(({ tool, label }) => (
              <button
                key={tool}
                type="button"
                className={`mk-tool${state.tool === tool ? " is-on" : ""}`}
                aria-pressed={state.tool === tool}
                onClick={() => dispatch({ type: "tool", tool })}
              >
                {label}
              </button>
            ))}
          </div>
          <div className="pt-row mk-swatches" role="group" aria-label="Colour">
            {palette.map((colour) => (
              <button
                key={colour}
                type="button"
                className={`mk-swatch${colour === marked ? " is-on" : ""}`}
                style={{ background: colour }}
                title={colour}
                aria-label={colour}
                aria-pressed={colour === marked}
                onClick={() => dispatch({ type: "colour", colour })}
              />
            ))}
          </div>
        </>
      )}
      {state.tool === "text" && (
        <div className="pt-row mk-font">
          <label className="mk-font__family">
            <span className="mk-field__label">Font</span>
            <select aria-label="Font" value={family} onChange={(event) => dispatch({ type: "family", family: event.target.value as FontFamily })}>
              {FONT_FAMILIES.map((entry) => (
                <option key={entry.id} value={entry.id}>
                  {entry.label}
                </option>
              ))}
            </select>
          </label>
          <SizeField size={size} onSize={(next) => dispatch({ type: "size", size: next })} />
        </div>
      )}
      {mode === "sign" && startingSignature !== undefined && <SignaturePad initial={startingSignature} onPicture={onSignature} />}
      {mode === "redact" && matchMarker}
      <div className="pt-row">
        <button type="button" className="tk-secondary pt-small" title="Undo last" disabled={!buttons.undo} onClick={() => dispatch({ type: "undo" })}>
          Undo
        </button>
        <button type="button" className="tk-secondary pt-small" title="Redo" disabled={!buttons.redo} onClick={() => dispatch({ type: "redo" })}>
          Redo
        </button>
        <button type="button" className="tk-secondary pt-small" disabled={!buttons.clear} onClick={() => dispatch({ type: "clear" })}>
          Clear
        </button>
      </div>
    </DockShell>
  );
}

/** The size in whole points; what is typed is applied when it is committed (Enter or leaving the field). */
function SizeField({ size, onSize }: { size: number; onSize: (size: number) => void }) {
  const shown = String(Math.round(size));
  const commit = (input: HTMLInputElement) => {
    const next = sizeFromEntry(input.value);
    onSize(next);
    input.value = String(Math.round(next));
  };
  return (
    <label className="mk-font__size">
      <input
        key={shown}
        type="number"
        min={6}
        max={200}
        defaultValue={shown}
        aria-label="Font size in points"
        title="Font size (points)"
        onBlur={(event) => commit(event.currentTarget)}
        onKeyDown={(event) => {
          if (event.key === "Enter") commit(event.currentTarget);
          if (event.key === "Escape") {
            event.currentTarget.value = shown;
            event.currentTarget.blur();
          }
        }}
      />
      <span>pt</span>
    </label>
  );
}
