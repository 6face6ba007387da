import type { JSX } from "react";
import { toolUi } from "../../tools/registry";
import { notAvailableText } from "./availability";
import { findTool } from "./lookup";
import "./catalogue.css";

/** The page of a tool that makes new documents, shown while no document is active. */
export function ToolPage({ toolId }: { toolId: string }): JSX.Element {
  const tool = findTool(toolId);
  const Page = tool ? toolUi(tool.id)?.Page : undefined;
  if (Page) return <Page />;
  return (
    <div className="tool-page">
      <p className="tool-unavailable">{notAvailableText(tool?.name ?? "This tool")}</p>
      {tool && <p className="tool-page__blurb">{tool.blurb}</p>}
    </div>
  );
}
