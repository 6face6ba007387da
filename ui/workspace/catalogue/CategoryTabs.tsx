import { useRef, type KeyboardEvent } from "react";
import { CATEGORY_TABS, type CategoryTab } from "./category-tabs";
import "./catalogue.css";

export interface CategoryTabsProps {
  value: CategoryTab;
  onChange: (tab: CategoryTab) => void;
}

/** The tab bar over the tool rail. Arrow keys, Home and End move between tabs and choose. */
export function CategoryTabs({ value, onChange }: CategoryTabsProps) {
  const listRef = useRef<HTMLDivElement>(null);
  const names = CATEGORY_TABS.map((tab) => tab.name);

  const onKeyDown = (event: KeyboardEvent<HTMLButtonElement>) => {
    const at = names.indexOf(value);
    const last = names.length - 1;
    const next =
      event.key === "ArrowRight" ? (at + 1) % names.length
      : event.key === "ArrowLeft" ? (at + last) % names.length
      : event.key === "Home" ? 0
      : event.key === "End" ? last
      : -1;
    if (next === -1) return;
    event.preventDefault();
    onChange(names[next]!);
    listRef.current?.querySelectorAll<HTMLButtonElement>("[role=tab]")[next]?.focus();
  };

  return (
    <div ref={listRef} className="category-tabs" role="tablist" aria-label="Tools">
      {names.map((name) => {
        const selected = name === value;
        return (
          <button
            key={name}
            type="button"
            role="tab"
            className={selected ? "category-tabs__tab is-selected" : "category-tabs__tab"}
            aria-selected={selected}
            tabIndex={selected ? 0 : -1}
            onClick={() => onChange(name)}
            onKeyDown={onKeyDown}
          >
            {name}
          </button>
        );
      })}
    </div>
  );
}
