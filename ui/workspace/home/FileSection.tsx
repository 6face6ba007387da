import { useState, type JSX } from "react";
import { emptyFilesText, filesForView, type FileView } from "./file-list";
import { FileGrid } from "./FileGrid";
import { FileTable } from "./FileTable";
import { GridIcon, ListIcon } from "./HomeIcons";
import type { RecentFile } from "./recent-files";
import type { RecentView } from "./recent-view";
import { useThumbnails } from "./use-thumbnails";

export interface FileSectionProps {
  view: FileView;
  recents: readonly RecentFile[];
  layout: RecentView;
  onLayout: (layout: RecentView) => void;
  onOpen: (file: RecentFile) => void;
  onToggleStar: (file: RecentFile) => void;
  onClear: () => void;
  opening: boolean;
}

const LAYOUTS: readonly { value: RecentView; label: string; Icon: () => JSX.Element }[] = [
  { value: "list", label: "List", Icon: ListIcon },
  { value: "grid", label: "Grid", Icon: GridIcon },
];

/** The "Recent" or "Starred" files: search, layout choice, "Clear", and the files themselves. */
export function FileSection({ view, recents, layout, onLayout, onOpen, onToggleStar, onClear, opening }: FileSectionProps) {
  const [search, setSearch] = useState("");
  const files = filesForView(recents, view, search);
  const thumbs = useThumbnails(files.map((file) => file.path));

  return (
    <section className="home-section" aria-labelledby="home-files-title">
      <header className="home-section__header">
        <h2 id="home-files-title" className="home-section__title">
          {view}
        </h2>
        <input
          type="search"
          className="home-search"
          placeholder="Search files"
          aria-label="Search files"
          value={search}
          onChange={(event) => setSearch(event.target.value)}
        />
        <div className="home-layouts" role="group" aria-label="How to show files">
          {LAYOUTS.map(({ value, label, Icon }) => (
            <button
              key={value}
              type="button"
              className={layout === value ? "home-layouts__button is-on" : "home-layouts__button"}
              title={label}
              aria-label={label}
              aria-pressed={layout === value}
              onClick={() => onLayout(value)}
            >
              <Icon />
            </button>
          ))}
        </div>
        {view === "Recent" && recents.length > 0 && (
          <button type="button" className="home-link" onClick={onClear}>
            Clear
          </button>
        )}
      </header>
      {files.length === 0 ? (
        <p className="home-empty">{emptyFilesText(view, search)}</p>
      ) : layout === "grid" ? (
        <FileGrid files={files} thumbs={thumbs} onOpen={onOpen} opening={opening} />
      ) : (
        <FileTable files={files} thumbs={thumbs} onOpen={onOpen} onToggleStar={onToggleStar} opening={opening} />
      )}
    </section>
  );
}
