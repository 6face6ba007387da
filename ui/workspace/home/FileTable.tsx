import { displayPath } from "../../host";
import { formatSize } from "../catalogue/format-size";
import { starToggle } from "./file-list";
import { FileThumb } from "./FileThumb";
import { folderHint, formatOpenedDate } from "./formats";
import type { RecentFile } from "./recent-files";
import type { ThumbnailMap } from "./use-thumbnails";

export interface FileLayoutProps {
  files: readonly RecentFile[];
  thumbs: ThumbnailMap;
  onOpen: (file: RecentFile) => void;
  onToggleStar: (file: RecentFile) => void;
  /** Rows cannot be opened while an open runs. */
  opening: boolean;
}

/** The list layout: one row per file with its thumbnail, folders, date, size and star. */
export function FileTable({ files, thumbs, onOpen, onToggleStar, opening }: FileLayoutProps) {
  return (
    <table className="home-table">
      <thead>
        <tr>
          <th scope="col" className="home-table__thumb-col" />
          <th scope="col">Name</th>
          <th scope="col">Opened</th>
          <th scope="col">Size</th>
          <th scope="col" className="home-table__star-col" />
        </tr>
      </thead>
      <tbody>
        {files.map((file) => {
          const star = starToggle(file);
          return (
            <tr key={file.path}>
              <td>
                <button
                  type="button"
                  className="home-table__thumb"
                  aria-label={`Open ${file.name}`}
                  disabled={opening}
                  onClick={() => onOpen(file)}
                >
                  <FileThumb src={thumbs.get(file.path)} />
                </button>
              </td>
              <td>
                <button type="button" className="home-table__name" title={displayPath(file.path)} disabled={opening} onClick={() => onOpen(file)}>
                  <span className="home-table__file">{file.name}</span>
                  <span className="home-table__folder">{folderHint(file.path)}</span>
                </button>
              </td>
              <td className="home-table__meta">{formatOpenedDate(file.openedAt)}</td>
              <td className="home-table__meta">{formatSize(file.size)}</td>
              <td>
                <button
                  type="button"
                  className={star.pressed ? "home-star is-on" : "home-star"}
                  title={star.tooltip}
                  aria-label={star.accessibleName}
                  aria-pressed={star.pressed}
                  onClick={() => onToggleStar(file)}
                >
                  {star.glyph}
                </button>
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}
