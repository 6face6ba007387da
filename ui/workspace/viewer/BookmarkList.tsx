import { useEffect, useMemo, useRef, useState } from "react";
import type { OutlineEntry } from "../../engine";
import { ancestorKeys, currentEntry, flattenOutline, visibleEntries, type EntryKey } from "./outline-tree";
import "./bookmarks.css";

export interface BookmarkListProps {
  outline: readonly OutlineEntry[];
  /** The page being read, to mark its section. */
  current: number;
  onPick: (page: number) => void;
  onWebLink: (url: string) => void;
}

/** The document's outline as a tree: nested, collapsible, with the section being read marked. */
export function BookmarkList({ outline, current, onPick, onWebLink }: BookmarkListProps) {
  const flat = useMemo(() => flattenOutline(outline), [outline]);
  const currentKey = currentEntry(flat, current);
  // The section being read shows when the list opens; after that the user decides what is open.
  const [expanded, setExpanded] = useState<ReadonlySet<EntryKey>>(() => new Set(currentKey ? ancestorKeys(currentKey) : []));
  const shown = visibleEntries(flat, expanded);

  const marked = useRef<HTMLLIElement>(null);
  useEffect(() => {
    marked.current?.scrollIntoView?.({ block: "nearest" });
  }, [currentKey]);

  const toggle = (key: EntryKey) =>
    setExpanded((old) => {
      const next = new Set(old);
      if (next.has(key)) next.delete(key);
      else next.add(key);
      return next;
    });

  return (
    <ul className="bookmark-list" role="tree" aria-label="Bookmarks">
      {shown.map(({ key, entry, depth }) => {
        const open = expanded.has(key);
        const isCurrent = key === currentKey;
        const leads = entry.page !== null || entry.url !== null;
        return (
          <li
            key={key}
            ref={isCurrent ? marked : undefined}
            role="treeitem"
            aria-level={depth + 1}
            aria-expanded={entry.children.length > 0 ? open : undefined}
            aria-current={isCurrent ? "location" : undefined}
            className={isCurrent ? "bookmark is-current" : "bookmark"}
            style={{ paddingLeft: 4 + depth * 14 }}
          >
            {entry.children.length > 0 ? (
              <button type="button" className="bookmark__toggle" aria-label={open ? `Collapse ${entry.title}` : `Expand ${entry.title}`} onClick={() => toggle(key)}>
                {open ? "▾" : "▸"}
              </button>
            ) : (
              <span className="bookmark__toggle" aria-hidden="true" />
            )}
            <button
              type="button"
              className="bookmark__title"
              title={entry.url ?? entry.title}
              disabled={!leads}
              onClick={() => {
                if (entry.page !== null) onPick(entry.page);
                else if (entry.url !== null) onWebLink(entry.url);
              }}
            >
              {entry.title || "Untitled"}
            </button>
          </li>
        );
      })}
    </ul>
  );
}
