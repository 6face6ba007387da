import type { RailView } from "./frame-state";

/** Whether the tool rail and the page strip show, and what the right rail lists, kept in the settings file. */
export interface SavedLayout {
  railOpen: boolean;
  thumbsOpen: boolean;
  railView: RailView;
}

/** Only a stored false hides the rail or the strip; anything else, a missing key included, shows it. */
export function savedLayoutOf(settings: Record<string, unknown>): SavedLayout {
  return {
    railOpen: settings.railOpen !== false,
    thumbsOpen: settings.thumbsOpen !== false,
    // Pages unless bookmarks were chosen last.
    railView: settings.railView === "bookmarks" ? "bookmarks" : "pages",
  };
}
