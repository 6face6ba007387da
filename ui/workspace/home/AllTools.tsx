import { useState } from "react";
import { ToolIcon } from "../catalogue/ToolIcon";
import { TOOL_FILTERS, TOOL_SEARCH_PLACEHOLDER, toolSections, toolTag, type ToolFilter } from "./tool-search";

/** The "All tools" view: every tool of the catalogue by category, with a search and filters. */
export function AllTools({ onStartTool }: { onStartTool: (toolId: string) => void }) {
  const [search, setSearch] = useState("");
  const [filter, setFilter] = useState<ToolFilter>("All");
  const sections = toolSections(search, filter);

  return (
    <section className="home-section" aria-label="All tools">
      <div className="home-tools__controls">
        <input
          type="search"
          className="home-search home-search--wide"
          placeholder={TOOL_SEARCH_PLACEHOLDER}
          aria-label="Search tools"
          value={search}
          onChange={(event) => setSearch(event.target.value)}
        />
        <div className="home-chips" role="group" aria-label="Show tools">
          {TOOL_FILTERS.map((chip) => (
            <button
              key={chip}
              type="button"
              className={chip === filter ? "home-chip is-on" : "home-chip"}
              aria-pressed={chip === filter}
              onClick={() => setFilter(chip)}
            >
              {chip}
            </button>
          ))}
        </div>
      </div>
      {sections.length === 0 && <p className="home-empty">No tool matches that.</p>}
      {sections.map((section) => (
        <section key={section.category} className="home-tools__category" aria-label={section.category}>
          <h3 className="home-tools__heading">{section.category}</h3>
          <div className="home-tools__grid">
            {section.tools.map((tool) => {
              const tag = toolTag(tool);
              return (
                <button key={tool.id} type="button" className="home-tool" title={tool.blurb} onClick={() => onStartTool(tool.id)}>
                  <span className={tag === "Free" ? "home-tool__tag" : "home-tool__tag is-sign-in"}>{tag}</span>
                  <ToolIcon toolId={tool.id} />
                  <span className="home-tool__name">{tool.name}</span>
                  <span className="home-tool__blurb">{tool.blurb}</span>
                </button>
              );
            })}
          </div>
        </section>
      ))}
    </section>
  );
}
