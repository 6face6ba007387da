import type { MarkupItem } from "./markupTypes";

/**
 * The items of each page, in list order. A page whose items are the same as in `previous`
 * keeps its old list, so the layers of pages nobody touched are not drawn again.
 */
export function groupByPage(items: readonly MarkupItem[], previous: ReadonlyMap<number, readonly MarkupItem[]> = new Map()): Map<number, readonly MarkupItem[]> {
  const fresh = new Map<number, MarkupItem[]>();
  for (const item of items) {
    const group = fresh.get(item.page);
    if (group) group.push(item);
    else fresh.set(item.page, [item]);
  }
  const groups = new Map<number, readonly MarkupItem[]>();
  for (const [page, group] of fresh) {
    const old = previous.get(page);
    const same = old !== undefined && old.length === group.length && old.every((item, i) => item === group[i]);
    groups.set(page, same ? old : group);
  }
  return groups;
}
