/** The recent-files list: its rules, apart from where it is stored. */
import { displayPath } from "../../host";

export interface RecentFile {
  /** The file's full path; the key of the entry. */
  path: string;
  name: string;
  /** Size in bytes when it was opened. */
  size: number;
  /** When it was last opened, milliseconds since the epoch. */
  openedAt: number;
  starred?: boolean;
}

/** Files kept (and loaded); starred files beyond this are kept as well. */
export const RECENT_FILES_KEPT = 12;

const lastPathPart = (path: string) => displayPath(path.split(/[/\\]/).filter(Boolean).pop() ?? path);
const finiteOr = (value: unknown, fallback: number) =>
  typeof value === "number" && Number.isFinite(value) ? value : fallback;

/**
 * The stored `recents` value as entries. A value that is not a list counts as empty; entries
 * without a usable path are dropped and missing fields get neutral values, so a hand-edited or
 * damaged settings file cannot break the home screen.
 */
export function parseRecentFiles(value: unknown): RecentFile[] {
  if (!Array.isArray(value)) return [];
  const files: RecentFile[] = [];
  for (const item of value) {
    if (typeof item !== "object" || item === null) continue;
    const raw = item as Record<string, unknown>;
    if (typeof raw.path !== "string" || raw.path === "") continue;
    const file: RecentFile = {
      path: raw.path,
      name: typeof raw.name === "string" && raw.name !== "" ? raw.name : lastPathPart(raw.path),
      size: Math.max(0, finiteOr(raw.size, 0)),
      openedAt: finiteOr(raw.openedAt, 0),
    };
    if (typeof raw.starred === "boolean") file.starred = raw.starred;
    files.push(file);
  }
  return files;
}

/** What the home screen shows: the first entries of the stored list. */
export function loadedRecentFiles(list: readonly RecentFile[]): RecentFile[] {
  return list.slice(0, RECENT_FILES_KEPT);
}

/**
 * A list of at most 12 stays as it is. A longer one puts starred files first (each group
 * keeping its order) and keeps max(12, starred count): starred files are never dropped,
 * unstarred ones are dropped oldest first.
 */
export function trimRecentFiles(list: readonly RecentFile[]): RecentFile[] {
  if (list.length <= RECENT_FILES_KEPT) return [...list];
  const starred = list.filter((file) => file.starred === true);
  const others = list.filter((file) => file.starred !== true);
  return [...starred, ...others].slice(0, Math.max(RECENT_FILES_KEPT, starred.length));
}

/** Puts an opened file first, keeping the star of its earlier entry. */
export function addRecentFile(
  list: readonly RecentFile[],
  opened: Pick<RecentFile, "path" | "name" | "size" | "openedAt">,
): RecentFile[] {
  const earlier = list.find((file) => file.path === opened.path);
  const entry: RecentFile = { path: opened.path, name: opened.name, size: opened.size, openedAt: opened.openedAt };
  if (earlier?.starred !== undefined) entry.starred = earlier.starred;
  return trimRecentFiles([entry, ...list.filter((file) => file.path !== opened.path)]);
}

/** Flips the star of the entry with that path; an entry without a star counts as unstarred. */
export function toggleRecentStar(list: readonly RecentFile[], path: string): RecentFile[] {
  return list.map((file) => (file.path === path ? { ...file, starred: file.starred !== true } : file));
}

/** "Clear" keeps the starred files only. */
export function clearRecentFiles(list: readonly RecentFile[]): RecentFile[] {
  return list.filter((file) => file.starred === true);
}
