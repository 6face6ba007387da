import type { OutlineEntry } from "../../../engine";
import type { OpenDocument } from "../../documents";
import { BookmarkList } from "../../viewer/BookmarkList";
import { PageStrip } from "../../viewer/PageStrip";
import { useOutline } from "../../viewer/use-outline";
import type { RailView } from "../frame-state";
import "./panels.css";

export interface PagesPanelProps {
  doc: OpenDocument;
  current: number;
  onPick: (index: number) => void;
  onHide: () => void;
  view: RailView;
  onView: (view: RailView) => void;
  onWebLink: (url: string) => void;
}

const VIEWS: readonly { view: RailView; label: string }[] = [
  { view: "pages", label: "Pages" },
  { view: "bookmarks", label: "Bookmarks" },
];

function RailSwitch({ view, onView }: { view: RailView; onView: (view: RailView) => void }) {
  return (
    <div className="rail-switch" role="tablist" aria-label="Pages or bookmarks">
      {VIEWS.map((option) => (
        <button
          key={option.view}
          type="button"
          role="tab"
          className="rail-switch__item"
          aria-selected={option.view === view}
          onClick={() => onView(option.view)}
        >
          {option.label}
        </button>
      ))}
    </div>
  );
}

/**
 * The page strip in the right rail under its header; for a document with bookmarks, a switch
 * between the strip and the bookmarks.
 */
export function PagesPanel({ doc, current, onPick, onHide, view, onView, onWebLink }: PagesPanelProps) {
  const outline: OutlineEntry[] | null = useOutline(doc.renderer);
  const hasOutline = outline !== null && outline.length > 0;
  const showsBookmarks = hasOutline && view === "bookmarks";
  return (
    <aside className="rail-panel rail-panel--pages" aria-label={showsBookmarks ? "Bookmarks" : "Pages"}>
      <header className="rail-panel__header">
        {hasOutline ? <RailSwitch view={view} onView={onView} /> : <h2 className="rail-panel__title">Pages</h2>}
        <button type="button" className="rail-panel__close" title="Hide pages" aria-label="Hide pages" onClick={onHide}>
          ›
        </button>
      </header>
      {showsBookmarks ? (
        <BookmarkList key={doc.rev} outline={outline} current={current} onPick={onPick} onWebLink={onWebLink} />
      ) : (
        <PageStrip doc={doc} current={current} onPick={onPick} />
      )}
    </aside>
  );
}
