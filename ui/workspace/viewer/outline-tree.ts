import type { OutlineEntry } from "../../engine";

/** An entry's place in the tree: its index at each level, as in "1/0/2". */
export type EntryKey = string;

export interface FlatEntry {
  key: EntryKey;
  entry: OutlineEntry;
  depth: number;
}

/** Every entry in reading order, parents before their children. */
export function flattenOutline(entries: readonly OutlineEntry[], parent: EntryKey | null = null, depth = 0, into: FlatEntry[] = []): FlatEntry[] {
  entries.forEach((entry, index) => {
    const key = parent === null ? String(index) : `${parent}/${index}`;
    into.push({ key, entry, depth });
    flattenOutline(entry.children, key, depth + 1, into);
  });
  return into;
}

/**
 * The section being read: of the entries that lead to the current page or before it, the one
 * leading furthest; on a tie the later in reading order (a subsection after its chapter).
 * Null when every entry leads further on, or nowhere.
 */
export function currentEntry(flat: readonly FlatEntry[], page: number): EntryKey | null {
  let best: FlatEntry | null = null;
  for (const item of flat) {
    const target = item.entry.page;
    if (target === null || target > page) continue;
    if (!best || target >= best.entry.page!) best = item;
  }
  return best?.key ?? null;
}

/** The keys of an entry's parents, outermost first. */
export function ancestorKeys(key: EntryKey): EntryKey[] {
  const parts = key.split("/");
  return parts.slice(0, -1).map((_, n) => parts.slice(0, n + 1).join("/"));
}

/** The entries shown when only the `expanded` ones show their children. */
export function visibleEntries(flat: readonly FlatEntry[], expanded: ReadonlySet<EntryKey>): FlatEntry[] {
  return flat.filter((item) => ancestorKeys(item.key).every((key) => expanded.has(key)));
}
