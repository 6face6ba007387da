import { findTool } from "../catalogue/lookup";
import { ToolPage } from "../catalogue/ToolPage";
import "./frame.css";

export interface PageToolViewProps {
  toolId: string;
  onBack: () => void;
}

/** A tool that makes new documents, filling the window while no document is active. */
export function PageToolView({ toolId, onBack }: PageToolViewProps) {
  return (
    <section className="page-tool" aria-label={findTool(toolId)?.name ?? toolId}>
      <div className="page-tool__bar">
        <button type="button" className="frame-button" onClick={onBack}>
          ← Back to home
        </button>
        <h1 className="page-tool__title">{findTool(toolId)?.name ?? toolId}</h1>
      </div>
      <div className="page-tool__body">
        <ToolPage toolId={toolId} />
      </div>
    </section>
  );
}
