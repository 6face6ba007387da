import type { RecentFile } from "./recent-files";

export type FileView = "Recent" | "Starred";

/** The files a view lists: all loaded ones or the starred ones, narrowed by the search text. */
export function filesForView(loaded: readonly RecentFile[], view: FileView, search: string): RecentFile[] {
  const needle = search.trim().toLowerCase();
  return loaded.filter(
    (file) => (view === "Recent" || file.starred === true) && file.name.toLowerCase().includes(needle),
  );
}

/** What an empty file list says instead. */
export function emptyFilesText(view: FileView, search: string): string {
  if (view === "Starred") return "Star a file in Recent to keep it here.";
  if (search.trim() !== "") return "No recent file matches that.";
  return "Open a PDF and it will be waiting here next time.";
}

/** The star toggle of a row in the list layout. */
export function starToggle(file: Pick<RecentFile, "name" | "starred">) {
  const starred = file.starred === true;
  return {
    glyph: starred ? "★" : "☆",
    tooltip: starred ? "Remove star" : "Star this file",
    accessibleName: `${starred ? "Unstar " : "Star "}${file.name}`,
    pressed: starred,
  };
}
