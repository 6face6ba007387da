// The home screen's stores as the running interface uses them: over the host's settings file
// and the engine's thumbnails. One instance of each for the whole run, so that the thumbnail
// queue is shared and the document store records recent files into the same list the home
// screen shows.
import { renderFileThumbnail } from "../../engine";
import { mergeSettings, readFile, readSettings, updateSettings, writeSettings } from "../../host";
import { timerScheduler } from "../find/scheduler";
import { createRecentFilesStore, createRecentViewStore, createToolRecentsStore } from "./home-stores";
import type { RecentFile } from "./recent-files";
import type { SettingsIO } from "./settings-io";
import { createThumbnailCache } from "./thumbnail-cache";

const hostSettings: SettingsIO = { readSettings, writeSettings, updateSettings, mergeSettings };

export const recentFiles = createRecentFilesStore(hostSettings);
export const toolRecents = createToolRecentsStore(hostSettings);
export const recentViewStore = createRecentViewStore(hostSettings);

export const thumbnails = createThumbnailCache({
  readFile,
  renderThumbnail: renderFileThumbnail,
  scheduler: timerScheduler,
});

/**
 * What the document store calls after every open by path (its `addRecent`); failures are
 * swallowed by the store.
 */
export function recordRecentFile(entry: Pick<RecentFile, "path" | "name" | "size" | "openedAt">): Promise<void> {
  return recentFiles.add(entry);
}

/** What the frame calls whenever a tool is started; a failed write is ignored by the store. */
export function recordToolStart(toolId: string): Promise<void> {
  return toolRecents.record(toolId);
}
