import { useCallback, useState, type ReactNode } from "react";
import { findPageContentBounds, type NormRect } from "../../engine";
import { useDocument } from "../../workspace/documents";
import { errorText } from "../../workspace/errors";
import { BusyButton, Field } from "../../workspace/tool-kit";
import { ControlGroup } from "../shared-ui/ControlGroup";
import { DockShell } from "../shared-ui/DockShell";
import { cropPages } from "./cropPages";
import { evenMarginRect, INITIAL_CROP, isWholePage, paddedTrim, WHOLE_PAGE } from "./cropGeometry";
import { CropOverlay } from "./CropOverlay";
import "./crop.css";

export const CROP_FALLBACK = "Could not crop the PDF.";
export const TRIM_FAILED = "Could not detect the content margins.";
const INITIAL_MARGIN = 6;

/** What a tool that works over the page viewer gets from the frame. */
export interface ViewerModeProps {
  onExit: () => void;
  /** The frame's page viewer, with this drawn over each mounted page. */
  viewer: (overlay: (index: number, width: number, height: number) => ReactNode) => ReactNode;
}

/**
 * The crop workspace: the viewer as it was (zoom, scrolling), the rectangle over every page, and
 * the dock. It starts afresh each time it opens; a new revision closes it (the frame does that).
 */
export function CropWorkspace({ onExit, viewer }: ViewerModeProps) {
  const { doc, replace } = useDocument();
  const [rect, setRect] = useState<NormRect>(INITIAL_CROP);
  const [margin, setMargin] = useState(INITIAL_MARGIN);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const overlay = useCallback(
    (_index: number, width: number, height: number) => <CropOverlay rect={rect} width={width} height={height} onChange={setRect} />,
    [rect],
  );

  const autoTrim = async () => {
    if (!doc) return;
    setBusy(true);
    setError(null);
    try {
      const [first] = await findPageContentBounds(doc.bytes);
      if (first) setRect(paddedTrim(first));
    } catch (caught) {
      console.error("[handled error]", caught);
      setError(TRIM_FAILED);
    } finally {
      setBusy(false);
    }
  };

  const crop = async () => {
    if (!doc) return;
    setBusy(true);
    setError(null);
    try {
      await replace(await cropPages(doc.bytes, () => rect));
      // The new revision closes the workspace.
    } catch (caught) {
      setError(errorText(caught, CROP_FALLBACK));
      setBusy(false);
    }
  };

  return (
    <>
      <div className="reader-centre">{viewer(overlay)}</div>
      <div className="crop-dock">
        <DockShell title="Crop pages" onClose={onExit} error={error} footer={<p className="pt-fine">Lossless: it narrows the visible area.</p>}>
          <p className="pt-line">Applies to every page.</p>
          <ControlGroup label="Quick set">
            <div className="pt-row">
              <button type="button" className="tk-secondary pt-small" onClick={() => setRect(WHOLE_PAGE)}>
                Whole page
              </button>
              <button type="button" className="tk-secondary pt-small" disabled={busy} onClick={() => void autoTrim()}>
                Auto-trim
              </button>
            </div>
          </ControlGroup>
          <Field label={`Even margin: ${margin}%`}>
            <input
              className="crop-dock__slider"
              type="range"
              min={0}
              max={25}
              step={1}
              value={margin}
              aria-label="Even margin"
              onChange={(event) => {
                const value = Number(event.target.value);
                setMargin(value);
                setRect(evenMarginRect(value));
              }}
            />
          </Field>
          <BusyButton label="Crop" busy={busy} disabled={isWholePage(rect)} onClick={() => void crop()} />
        </DockShell>
      </div>
    </>
  );
}
