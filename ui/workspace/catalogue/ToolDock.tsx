import type { JSX } from "react";
import { toolUi, type DockProps } from "../../tools/registry";
import { useDocument } from "../documents";
import { notAvailableText } from "./availability";
import { findTool } from "./lookup";
import "./catalogue.css";

export interface ToolDockProps extends DockProps {
  toolId: string;
}

/**
 * The right-rail panel of a tool with options that works on the open document. A tool's own
 * dock draws the whole panel (title, close button, notes); a tool this build does not carry
 * says so plainly under its name.
 */
export function ToolDock({ toolId, onClose, showPage, keepOpenThrough }: ToolDockProps): JSX.Element {
  const { doc } = useDocument();
  const tool = findTool(toolId);
  if (!doc || !tool) return <></>;
  const Dock = toolUi(tool.id)?.Dock;
  if (Dock) return <Dock onClose={onClose} showPage={showPage} keepOpenThrough={keepOpenThrough} />;

  return (
    <aside className="tool-dock" aria-label={tool.name}>
      <header className="tool-dock__header">
        <h2 className="tool-dock__title">{tool.name}</h2>
        <button type="button" className="tool-dock__close" title="Close" aria-label="Close" onClick={onClose}>
          ✕
        </button>
      </header>
      <div className="tool-dock__body">
        <p className="tool-unavailable">{notAvailableText(tool.name)}</p>
      </div>
    </aside>
  );
}
