import { useCallback, useEffect, useRef, useState, type JSX } from "react";
import { useDocument } from "../documents";
import { Note } from "../tool-kit";
import { notAvailableText } from "./availability";
import { runDockWork, type DockWork } from "./dock-run";
import { findTool } from "./lookup";
import { DOCK_BODIES, DOCK_FINE_PRINT } from "./tool-bodies";
import "./catalogue.css";

export interface ToolDockProps {
  toolId: string;
  onClose: () => void;
}

/** The busy flag and last error of a dock, and its run on the document that is active now. */
function useDockRun() {
  const { doc, replace } = useDocument();
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const mounted = useRef(true);
  const latest = useRef({ doc, replace });
  latest.current = { doc, replace };
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const run = useCallback(async (work: DockWork) => {
    const { doc: target, replace: install } = latest.current;
    if (!target) return;
    setBusy(true);
    setError(null);
    // A run that ends after the dock closed still installs its result (into its own document).
    const outcome = await runDockWork({ bytes: target.bytes, name: target.name, replace: (bytes) => install(bytes) }, work);
    if (!mounted.current) return;
    setBusy(false);
    if (!outcome.ok) setError(outcome.message);
  }, []);

  return { doc, busy, error, run };
}

/** The right-rail panel of a tool with options that works on the open document. */
export function ToolDock({ toolId, onClose }: ToolDockProps): JSX.Element {
  const { doc, busy, error, run } = useDockRun();
  const tool = findTool(toolId);
  if (!doc || !tool) return <></>;
  const Body = DOCK_BODIES[tool.id];
  const finePrint = DOCK_FINE_PRINT[tool.id];

  return (
    <aside className="tool-dock" aria-label={tool.name}>
      <header className="tool-dock__header">
        <h2 className="tool-dock__title">{tool.name}</h2>
        <button type="button" className="tool-dock__close" title="Close" aria-label="Close" onClick={onClose}>
          ✕
        </button>
      </header>
      <div className="tool-dock__body">
        {error && <Note kind="error">{error}</Note>}
        {Body ? (
          <>
            <Body run={run} busy={busy} doc={doc} pageCount={doc.renderer.meta.length} />
            {finePrint && <p className="tool-dock__fine">{finePrint}</p>}
          </>
        ) : (
          <p className="tool-unavailable">{notAvailableText(tool.name)}</p>
        )}
      </div>
    </aside>
  );
}
