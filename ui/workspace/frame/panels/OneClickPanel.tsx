import { findTool } from "../../catalogue/lookup";
import { Note, Spinner } from "../../tool-kit";
import type { OneClickStatus } from "../frame-state";
import "./panels.css";

export interface OneClickPanelProps {
  status: OneClickStatus;
  onClose: () => void;
}

/** A one-click tool at work, or what went wrong; on success the frame removes it. */
export function OneClickPanel({ status, onClose }: OneClickPanelProps) {
  const name = findTool(status.toolId)?.name ?? status.toolId;
  return (
    <aside className="rail-panel" aria-label={name}>
      <header className="rail-panel__header">
        <h2 className="rail-panel__title">{name}</h2>
        <button type="button" className="rail-panel__close" title="Close" aria-label="Close" onClick={onClose}>
          ✕
        </button>
      </header>
      <div className="rail-panel__body">
        {status.error === null ? (
          <p className="rail-panel__working" role="status">
            <Spinner />
            {" Working…"}
          </p>
        ) : (
          <>
            <Note kind="error">{status.error}</Note>
            <p>The document has not been changed.</p>
          </>
        )}
      </div>
    </aside>
  );
}
