// Download progress from the updater's events: the share of the announced size received so far.
import type { UpdateProgressEvent } from "../../host/updates";

/**
 * Gives, for each event, the progress (0..1) to show, or null when nothing changes. An
 * unannounced size (absent or 0) keeps the progress where it is until "Finished" gives 1.
 */
export function createProgressTracker(): (event: UpdateProgressEvent) => number | null {
  let total = 0;
  let received = 0;
  return (event) => {
    switch (event.event) {
      case "Started":
        total = event.contentLength ?? 0;
        received = 0;
        return null;
      case "Progress":
        received += event.chunkLength;
        return total > 0 ? Math.min(1, received / total) : null;
      case "Finished":
        return 1;
    }
  };
}

/** Progress as the whole per cent the bars show. */
export function wholePercent(progress: number): number {
  return Number.isFinite(progress) ? Math.round(Math.min(1, Math.max(0, progress)) * 100) : 0;
}
