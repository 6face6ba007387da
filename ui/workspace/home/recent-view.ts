export type RecentView = "list" | "grid";

/** Only "grid" chooses the grid; anything else stored is the list. */
export function parseRecentView(value: unknown): RecentView {
  return value === "grid" ? "grid" : "list";
}
