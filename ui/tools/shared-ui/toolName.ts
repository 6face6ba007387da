import { findTool } from "../../workspace/catalogue/lookup";

/** The catalogue's display name of a tool, shown as its dock's or view's title. */
export function toolName(id: string): string {
  return findTool(id)?.name ?? id;
}
