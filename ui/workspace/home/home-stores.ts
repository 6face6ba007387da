import {
  addRecentFile,
  clearRecentFiles,
  loadedRecentFiles,
  parseRecentFiles,
  toggleRecentStar,
  type RecentFile,
} from "./recent-files";
import { parseToolRecents, recordToolRecent } from "./tool-recents";
import { parseRecentView, type RecentView } from "./recent-view";
import type { SettingsIO } from "./settings-io";

/*
 * The home screen's lists live in the settings file. Every change reads the whole object,
 * changes its own key and writes the whole object back, keeping every other key. A write that
 * fails is ignored: the home screen goes on with what it has.
 */

function asObject(settings: unknown): Record<string, unknown> {
  return typeof settings === "object" && settings !== null && !Array.isArray(settings)
    ? (settings as Record<string, unknown>)
    : {};
}

async function readAll(io: SettingsIO): Promise<Record<string, unknown>> {
  try {
    return asObject(await io.readSettings());
  } catch {
    return {};
  }
}

// Changes go through the bridge's queue of settings changes, so that a recent file and a
// recent tool recorded at the same moment do not overwrite each other.
async function changeKey<T>(io: SettingsIO, key: string, parse: (v: unknown) => T, change: (v: T) => T): Promise<T> {
  let next: T | undefined;
  let changed = false;
  try {
    await io.updateSettings((current) => {
      const settings = asObject(current);
      next = change(parse(settings[key]));
      changed = true;
      return { ...settings, [key]: next };
    });
  } catch {
    // "Could not save settings.": the owners of these lists carry on without it.
  }
  if (changed) return next as T;
  // The stored object could not even be read: answer as if from an empty one.
  return change(parse(undefined));
}

export interface RecentFilesStore {
  /** The first 12 entries. */
  load(): Promise<RecentFile[]>;
  add(opened: Pick<RecentFile, "path" | "name" | "size" | "openedAt">): Promise<void>;
  /** Gives the whole stored list after the change. */
  toggleStar(path: string): Promise<RecentFile[]>;
  /** Keeps only the starred entries and gives them. */
  clear(): Promise<RecentFile[]>;
}

export function createRecentFilesStore(io: SettingsIO): RecentFilesStore {
  const change = (fn: (list: RecentFile[]) => RecentFile[]) => changeKey(io, "recents", parseRecentFiles, fn);
  return {
    load: async () => loadedRecentFiles(parseRecentFiles((await readAll(io)).recents)),
    add: async (opened) => void (await change((list) => addRecentFile(list, opened))),
    toggleStar: (path) => change((list) => toggleRecentStar(list, path)),
    clear: () => change(clearRecentFiles),
  };
}

export interface ToolRecentsStore {
  load(): Promise<string[]>;
  record(id: string): Promise<void>;
}

export function createToolRecentsStore(io: SettingsIO): ToolRecentsStore {
  return {
    load: async () => parseToolRecents((await readAll(io)).toolRecents),
    record: async (id) => void (await changeKey(io, "toolRecents", parseToolRecents, (list) => recordToolRecent(list, id))),
  };
}

export interface RecentViewStore {
  load(): Promise<RecentView>;
  save(view: RecentView): Promise<void>;
}

export function createRecentViewStore(io: SettingsIO): RecentViewStore {
  return {
    load: async () => parseRecentView((await readAll(io)).recentView),
    async save(view) {
      try {
        await io.mergeSettings({ recentView: view });
      } catch {
        // The layout stays chosen for this visit.
      }
    },
  };
}
