import { ToolIcon } from "../catalogue/ToolIcon";
import type { ToolDef } from "../catalogue/tools";
import { ALL_TOOLS_LINK } from "./tool-search";

export interface ToolsCardProps {
  quick: readonly ToolDef[];
  onStartTool: (toolId: string) => void;
  onShowAllTools: () => void;
  onOpenPdf: () => void;
  /** An open is in progress: "Open a PDF" waits for it. */
  opening: boolean;
}

/** "Tools you use": the two quick tools and the way to open a file. */
export function ToolsCard({ quick, onStartTool, onShowAllTools, onOpenPdf, opening }: ToolsCardProps) {
  return (
    <section className="home-card" aria-labelledby="home-tools-card">
      <header className="home-card__header">
        <h2 id="home-tools-card" className="home-card__title">
          Tools you use
        </h2>
        <button type="button" className="home-link" onClick={onShowAllTools}>
          {ALL_TOOLS_LINK}
        </button>
      </header>
      <div className="home-quick">
        {quick.map((tool) => (
          <button key={tool.id} type="button" className="home-quick__tool" title={tool.blurb} onClick={() => onStartTool(tool.id)}>
            <ToolIcon toolId={tool.id} />
            <span className="home-quick__text">
              <span className="home-quick__name">{tool.name}</span>
              <span className="home-quick__blurb">{tool.blurb}</span>
            </span>
            <span className="home-quick__use">Use now</span>
          </button>
        ))}
      </div>
      <button type="button" className="home-open" onClick={onOpenPdf} disabled={opening}>
        Open a PDF
      </button>
    </section>
  );
}
