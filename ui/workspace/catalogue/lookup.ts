import { CATALOGUE, type ToolDef } from "./tools";

// Older recents and links still name the editor by its previous id.
const ALIASES: ReadonlyMap<string, string> = new Map([["edit-text", "edit-pdf"]]);

const byId: ReadonlyMap<string, ToolDef> = new Map(CATALOGUE.map((tool) => [tool.id, tool]));

/** The catalogue row for an id (or its alias), or undefined for an id without a row. */
export function findTool(id: string): ToolDef | undefined {
  return byId.get(ALIASES.get(id) ?? id);
}

export function isKnownTool(id: string): boolean {
  return findTool(id) !== undefined;
}

/** The tools of one category, in catalogue order. */
export function toolsInCategory(category: ToolDef["category"]): ToolDef[] {
  return CATALOGUE.filter((tool) => tool.category === category);
}
