import { findTool } from "../catalogue/lookup";
import type { ToolDef } from "../catalogue/tools";

export const TOOL_RECENTS_KEPT = 12;
export const QUICK_TOOLS_SHOWN = 2;
export const DEFAULT_QUICK_TOOLS: readonly string[] = Object.freeze([
  "merge-pdf",
  "sign-pdf",
  "compress-pdf",
  "images-to-pdf",
]);

/** The stored `toolRecents` value: tool ids, most recent first; anything else is dropped. */
export function parseToolRecents(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  return value.filter((id): id is string => typeof id === "string" && id !== "");
}

/** A started tool goes first, once, and the list keeps its 12 most recent. */
export function recordToolRecent(list: readonly string[], id: string): string[] {
  return [id, ...list.filter((other) => other !== id)].slice(0, TOOL_RECENTS_KEPT);
}

/**
 * The two tools offered on the home screen: the most recently used, topped up from the
 * defaults, skipping repeats and ids the catalogue does not know.
 */
export function quickTools(recents: readonly string[]): ToolDef[] {
  const taken: ToolDef[] = [];
  for (const id of [...recents, ...DEFAULT_QUICK_TOOLS]) {
    if (taken.length >= QUICK_TOOLS_SHOWN) break;
    const tool = findTool(id);
    if (tool && !taken.includes(tool)) taken.push(tool);
  }
  return taken;
}
