/** One page of a page plan, in plan order. */
export interface PagePlanEntry {
  /** Which of the given files the page comes from (zero-based). */
  fileIndex: number;
  /** Which page of that file (zero-based). */
  pageIndex: number;
  /** Degrees to add to the page's own rotation. */
  rotation: number;
}

/**
 * Groups a plan by source file, keeping each file's page indices in plan order, so that
 * every file's pages can be copied in a single call (shared fonts and images are then
 * written once). Files appear in the order of their first use.
 */
export function groupPlanByFile(plan: readonly PagePlanEntry[]): Map<number, number[]> {
  const groups = new Map<number, number[]>();
  for (const entry of plan) {
    const indices = groups.get(entry.fileIndex);
    if (indices) indices.push(entry.pageIndex);
    else groups.set(entry.fileIndex, [entry.pageIndex]);
  }
  return groups;
}
