/** Whether the tool rail and the page strip show, kept in the settings file. */
export interface SavedLayout {
  railOpen: boolean;
  thumbsOpen: boolean;
}

/** Only a stored false hides the rail or the strip; anything else, a missing key included, shows it. */
export function savedLayoutOf(settings: Record<string, unknown>): SavedLayout {
  return { railOpen: settings.railOpen !== false, thumbsOpen: settings.thumbsOpen !== false };
}
