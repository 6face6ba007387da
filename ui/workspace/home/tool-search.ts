import { CATALOGUE, CATEGORIES, type ToolCategory, type ToolDef } from "../catalogue/tools";

/** The chips of the "All tools" view. */
export type ToolFilter = "All" | "Free" | "Sign-in";
export const TOOL_FILTERS: readonly ToolFilter[] = Object.freeze(["All", "Free", "Sign-in"]);

/** A tool card's tag: local tools are free, service tools need a signed-in user. */
export function toolTag(tool: ToolDef): "Free" | "Sign-in" {
  return tool.engine === "local" ? "Free" : "Sign-in";
}

/** The search text is used as typed (untrimmed), in lower case, against the name and the blurb. */
export function toolPasses(tool: ToolDef, search: string, filter: ToolFilter): boolean {
  if (filter === "Free" && tool.engine !== "local") return false;
  if (filter === "Sign-in" && tool.engine !== "server") return false;
  return `${tool.name} ${tool.blurb}`.toLowerCase().includes(search.toLowerCase());
}

export interface ToolSection {
  category: ToolCategory;
  tools: ToolDef[];
}

/** The "All tools" view: one section per category in order, empty ones left out; every mode is listed. */
export function toolSections(search: string, filter: ToolFilter): ToolSection[] {
  return CATEGORIES.map((category) => ({
    category,
    tools: CATALOGUE.filter((tool) => tool.category === category && toolPasses(tool, search, filter)),
  })).filter((section) => section.tools.length > 0);
}

/** The catalogue size as the home screen mentions it: "All 37 tools →", "Search 37 tools". */
export const TOOL_COUNT = CATALOGUE.length;
export const ALL_TOOLS_LINK = `All ${TOOL_COUNT} tools →`;
export const TOOL_SEARCH_PLACEHOLDER = `Search ${TOOL_COUNT} tools`;
