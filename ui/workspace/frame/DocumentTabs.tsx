import { useRef, type KeyboardEvent } from "react";
import { useDocument } from "../documents";
import { ADD_DOCUMENT_LABEL, documentTabLabel, HOME_TAB_TITLE, TABS_LABEL, tabKeyEffect } from "./tab-keys";
import "./frame.css";

function HouseGlyph() {
  return (
    <svg width="14" height="14" viewBox="0 0 16 16" aria-hidden="true">
      <path d="M2.5 7.2 8 2.5l5.5 4.7V13a.5.5 0 0 1-.5.5H9.5V10h-3v3.5H3a.5.5 0 0 1-.5-.5Z" fill="none" stroke="currentColor" strokeWidth="1.4" strokeLinejoin="round" />
    </svg>
  );
}

/** Home and one tab per open document; only the selected tab is in the keyboard's tab order. */
export function DocumentTabs() {
  const { tabs, activeId, goHome, switchTab, closeTab } = useDocument();
  const tabRefs = useRef<(HTMLButtonElement | null)[]>([]);
  const selectedPosition = activeId === null ? 0 : tabs.findIndex((tab) => tab.id === activeId) + 1;

  const select = (position: number) => {
    if (position === 0) goHome();
    else switchTab(tabs[position - 1]!.id);
  };

  const onKeyDown = (position: number) => (event: KeyboardEvent<HTMLButtonElement>) => {
    const effect = tabKeyEffect(event.key, position, tabs.length);
    if (!effect) return;
    event.preventDefault();
    if (effect.kind === "close") {
      closeTab(tabs[effect.position - 1]!.id);
      return;
    }
    select(effect.position);
    tabRefs.current[effect.position]?.focus();
  };

  const tabProps = (position: number) => ({
    ref: (element: HTMLButtonElement | null) => {
      tabRefs.current[position] = element;
    },
    type: "button" as const,
    role: "tab",
    "aria-selected": position === selectedPosition,
    tabIndex: position === selectedPosition ? 0 : -1,
    onClick: () => select(position),
    onKeyDown: onKeyDown(position),
  });

  return (
    <div className="document-tabs">
      <div className="document-tabs__list" role="tablist" aria-label={TABS_LABEL}>
        <button {...tabProps(0)} className={selectedPosition === 0 ? "document-tab document-tab--home is-selected" : "document-tab document-tab--home"} title={HOME_TAB_TITLE}>
          <HouseGlyph />
          <span>Home</span>
        </button>
        {tabs.map((tab, i) => {
          const position = i + 1;
          const selected = position === selectedPosition;
          return (
            <div key={tab.id} className={selected ? "document-tab-wrap is-selected" : "document-tab-wrap"} role="presentation">
              <button {...tabProps(position)} className="document-tab" title={tab.name} aria-label={documentTabLabel(tab.name, tab.dirty)}>
                <span className="document-tab__name">{tab.name}</span>
                {tab.dirty && <span className="document-tab__dirty" aria-hidden="true" />}
              </button>
              <button
                type="button"
                className="document-tab__close"
                title="Close"
                aria-label={`Close ${tab.name}`}
                tabIndex={-1}
                onClick={() => closeTab(tab.id)}
              >
                ✕
              </button>
            </div>
          );
        })}
      </div>
      <button type="button" className="document-tabs__add" title={ADD_DOCUMENT_LABEL} aria-label={ADD_DOCUMENT_LABEL} onClick={goHome}>
        +
      </button>
    </div>
  );
}
