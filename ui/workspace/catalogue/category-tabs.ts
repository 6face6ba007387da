import { findTool } from "./lookup";
import { CATALOGUE, CATEGORIES, type ToolCategory, type ToolDef } from "./tools";
import { toolMode } from "./modes";

export type CategoryTab = "All tools" | "Read" | "Edit & sign" | "Convert" | "Organize" | "Secure";

export interface CategoryTabDef {
  name: CategoryTab;
  categories: readonly ToolCategory[];
}

export const ALL_TOOLS_TAB: CategoryTab = "All tools";

/** The tab bar, in order. "Create" belongs to no tab: its tools open as pages, not in the rail. */
export const CATEGORY_TABS: readonly CategoryTabDef[] = Object.freeze([
  { name: "All tools", categories: CATEGORIES },
  { name: "Read", categories: ["Read"] },
  { name: "Edit & sign", categories: ["Edit & sign"] },
  { name: "Convert", categories: ["Convert"] },
  { name: "Organize", categories: ["Organize", "Optimize"] },
  { name: "Secure", categories: ["Secure"] },
] satisfies CategoryTabDef[]);

export function tabCategories(tab: CategoryTab): readonly ToolCategory[] {
  return CATEGORY_TABS.find((def) => def.name === tab)?.categories ?? CATEGORIES;
}

/** The first tab after "All tools" that shows the tool's category; "All tools" when none does. */
export function ownTab(toolId: string): CategoryTab {
  const tool = findTool(toolId);
  if (!tool) return ALL_TOOLS_TAB;
  const tab = CATEGORY_TABS.slice(1).find((def) => def.categories.includes(tool.category));
  return tab?.name ?? ALL_TOOLS_TAB;
}

/** The tab shown after a tool starts on a document: kept when it is "All tools", else the tool's own. */
export function tabAfterStart(current: CategoryTab, toolId: string): CategoryTab {
  return current === ALL_TOOLS_TAB ? current : ownTab(toolId);
}

export interface RailGroup {
  /** The category's name under "All tools"; no heading under any other tab. */
  heading: ToolCategory | null;
  tools: ToolDef[];
}

/** What the tool rail lists under a tab. Tools of mode "create" never appear in the rail. */
export function railGroups(tab: CategoryTab): RailGroup[] {
  const inRail = (tool: ToolDef) => toolMode(tool.id) !== "create";
  if (tab === ALL_TOOLS_TAB) {
    return CATEGORIES.map((category) => ({
      heading: category,
      tools: CATALOGUE.filter((tool) => tool.category === category && inRail(tool)),
    })).filter((group) => group.tools.length > 0);
  }
  const shown = tabCategories(tab);
  return [{ heading: null, tools: CATALOGUE.filter((tool) => shown.includes(tool.category) && inRail(tool)) }];
}
