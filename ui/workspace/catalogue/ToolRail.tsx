import { railGroups, type CategoryTab } from "./category-tabs";
import { canonicalToolId } from "./modes";
import { ToolIcon } from "./ToolIcon";
import "./catalogue.css";

export interface ToolRailProps {
  categoryTab: CategoryTab;
  activeToolId: string | null;
  onStartTool: (toolId: string) => void;
  onHide: () => void;
}

/** The column of tools beside the pages, for the chosen category tab. */
export function ToolRail({ categoryTab, activeToolId, onStartTool, onHide }: ToolRailProps) {
  const active = activeToolId === null ? null : canonicalToolId(activeToolId);
  return (
    <nav className="tool-rail" aria-label="Tool rail">
      <div className="tool-rail__header">
        <span className="tool-rail__title">{categoryTab}</span>
        <button type="button" className="tool-rail__hide" title="Hide tools" aria-label="Hide tools" onClick={onHide}>
          ‹
        </button>
      </div>
      <div className="tool-rail__groups">
        {railGroups(categoryTab).map((group) => (
          <section key={group.heading ?? "tools"} className="tool-rail__group" aria-label={group.heading ?? categoryTab}>
            {group.heading && <h3 className="tool-rail__heading">{group.heading}</h3>}
            {group.tools.map((tool) => (
              <button
                key={tool.id}
                type="button"
                className={tool.id === active ? "tool-rail__tool is-active" : "tool-rail__tool"}
                title={tool.blurb}
                aria-current={tool.id === active ? "true" : undefined}
                onClick={() => onStartTool(tool.id)}
              >
                <ToolIcon toolId={tool.id} />
                <span className="tool-rail__name">{tool.name}</span>
              </button>
            ))}
          </section>
        ))}
      </div>
    </nav>
  );
}
