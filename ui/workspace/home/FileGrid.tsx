import { displayPath } from "../../host";
import { formatSize } from "../catalogue/format-size";
import { FileThumb } from "./FileThumb";
import type { FileLayoutProps } from "./FileTable";
import { formatOpenedDate } from "./formats";

/** The grid layout: a card per file with its thumbnail, name, date and size. */
export function FileGrid({ files, thumbs, onOpen, opening }: Omit<FileLayoutProps, "onToggleStar">) {
  return (
    <ul className="home-grid">
      {files.map((file) => (
        <li key={file.path}>
          <button type="button" className="home-grid__card" title={displayPath(file.path)} disabled={opening} onClick={() => onOpen(file)}>
            <span className="home-grid__thumb">
              <FileThumb src={thumbs.get(file.path)} />
            </span>
            <span className="home-grid__name">{file.name}</span>
            <span className="home-grid__meta">
              {formatOpenedDate(file.openedAt)} · {formatSize(file.size)}
            </span>
          </button>
        </li>
      ))}
    </ul>
  );
}
