/** Where a destination shows its page: the fit name (/XYZ, /Fit, …) and its numbers. */
export interface DestView {
  fit: string;
  args: Array<number | null>;
}

/** A destination on page `page` (zero-based; which document's pages depends on the stage). */
export interface PageDest {
  page: number;
  view: DestView;
}

/**
 * One bookmark, held as plain data so nothing of the source file's objects travels with
 * it. `target` is where it goes; `action` is a kept action that needs no page (a web
 * address or a named viewer action).
 */
export interface OutlineItem {
  title: string;
  open: boolean;
  target?: PageDest;
  action?: { uri: string } | { named: string };
  color?: [number, number, number];
  /** Italic (1) and bold (2) flags. */
  flags?: number;
  children: OutlineItem[];
}

/**
 * Moves every bookmark onto the result's pages. `pageOf` gives the result page of a source
 * page, or undefined for a page the result does not hold. A bookmark to a dropped page is
 * dropped and its children take its place. A bookmark that leads to no page stays only
 * when something under it stays, or when `keepUnplaced` (every page of the source is in
 * the result, so it can tell of nothing that was removed).
 */
export function placeOutline(items: readonly OutlineItem[], pageOf: (page: number) => number | undefined, keepUnplaced: boolean): OutlineItem[] {
  const placed: OutlineItem[] = [];
  for (const item of items) {
    const children = placeOutline(item.children, pageOf, keepUnplaced);
    if (item.target) {
      const page = pageOf(item.target.page);
      if (page === undefined) {
        placed.push(...children);
        continue;
      }
      placed.push({ ...item, target: { page, view: item.target.view }, children });
      continue;
    }
    if (item.action || children.length > 0 || keepUnplaced) placed.push({ ...item, children });
    else placed.push(...children);
  }
  return placed;
}

/** How many items show under an item when it is open: each child, and what shows under each open child. */
export function openDescendants(item: OutlineItem): number {
  return item.children.reduce((sum, child) => sum + 1 + (child.open ? openDescendants(child) : 0), 0);
}

/**
 * The /Count of an item: for an open item the number of descendants that show, for a
 * closed one the negative number that would show if it were opened; none without children.
 */
export function outlineCount(item: OutlineItem): number | undefined {
  if (item.children.length === 0) return undefined;
  const shown = openDescendants(item);
  return item.open ? shown : -shown;
}

/** The /Count of the outline root: every item that shows with the top level open. */
export function rootCount(items: readonly OutlineItem[]): number {
  return openDescendants({ title: "", open: true, children: [...items] });
}
