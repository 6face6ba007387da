import type { JSX } from "react";
import { notAvailableText } from "./availability";
import { toolPageOf } from "./dispatch";
import { findTool } from "./lookup";
import { TOOL_PAGES } from "./tool-bodies";
import "./catalogue.css";

/** The page of a tool that makes new documents, shown while no document is active. */
export function ToolPage({ toolId }: { toolId: string }): JSX.Element {
  const tool = findTool(toolId);
  const kind = toolPageOf(toolId);
  const Page = kind ? TOOL_PAGES[kind] : undefined;
  if (Page) return <Page />;
  return (
    <div className="tool-page">
      <p className="tool-unavailable">{notAvailableText(tool?.name ?? "This tool")}</p>
      {tool && <p className="tool-page__blurb">{tool.blurb}</p>}
    </div>
  );
}
