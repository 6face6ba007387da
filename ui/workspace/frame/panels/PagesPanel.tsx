import type { OpenDocument } from "../../documents";
import { PageStrip } from "../../viewer/PageStrip";
import "./panels.css";

export interface PagesPanelProps {
  doc: OpenDocument;
  current: number;
  onPick: (index: number) => void;
  onHide: () => void;
}

/** The page strip in the right rail, under its header. */
export function PagesPanel({ doc, current, onPick, onHide }: PagesPanelProps) {
  return (
    <aside className="rail-panel rail-panel--pages" aria-label="Pages">
      <header className="rail-panel__header">
        <h2 className="rail-panel__title">Pages</h2>
        <button type="button" className="rail-panel__close" title="Hide pages" aria-label="Hide pages" onClick={onHide}>
          ›
        </button>
      </header>
      <PageStrip doc={doc} current={current} onPick={onPick} />
    </aside>
  );
}
