import type { FileThumbnail } from "../../engine/types";
import type { Scheduler } from "../find/scheduler";

export const THUMBNAIL_WIDTH = 300;
/** The renderer's bound on loading and, again, on drawing one thumbnail. */
export const THUMBNAIL_TIMEOUT_MS = 4000;
/**
 * The queue's own bound on one render: both of the renderer's time-outs plus room for encoding.
 * It keeps one stuck file from holding every later thumbnail back for the rest of the run.
 */
export const THUMBNAIL_WATCHDOG_MS = 2 * THUMBNAIL_TIMEOUT_MS + 2000;

export interface ThumbnailDeps {
  /** The file's bytes through the host (`read_file`). */
  readFile(path: string): Promise<Uint8Array>;
  /** The engine's `renderFileThumbnail`: a JPEG data URL of page 1, or nothing. */
  renderThumbnail(bytes: Uint8Array, width: number, timeoutMs: number): Promise<FileThumbnail | null | undefined>;
  scheduler: Scheduler;
}

export interface CachedThumbnail {
  /** Whether this path has been tried during this run. */
  done: boolean;
  /** The data URL, or null when none could be made (or not done yet). */
  value: string | null;
}

export interface ThumbnailCache {
  cached(path: string): CachedThumbnail;
  /** The path's thumbnail: at once when done, else from the single queue, one file at a time. */
  request(path: string): Promise<string | null>;
}

/**
 * Thumbnails of recent files, for the whole run and never on disk. Entries are never dropped
 * or refreshed, so each path is read and drawn at most once per run.
 */
export function createThumbnailCache(deps: ThumbnailDeps): ThumbnailCache {
  const finished = new Map<string, string | null>();
  const inProgress = new Map<string, Promise<string | null>>();
  let queue: Promise<unknown> = Promise.resolve();

  const withWatchdog = <T>(work: Promise<T>, onTimeout: T): Promise<T> =>
    new Promise<T>((resolve) => {
      const handle = deps.scheduler.schedule(() => resolve(onTimeout), THUMBNAIL_WATCHDOG_MS);
      work.then(
        (value) => {
          deps.scheduler.cancel(handle);
          resolve(value);
        },
        () => {
          deps.scheduler.cancel(handle);
          resolve(onTimeout);
        },
      );
    });

  const make = async (path: string): Promise<string | null> => {
    let bytes: Uint8Array;
    try {
      bytes = await deps.readFile(path);
    } catch {
      return null;
    }
    const render = Promise.resolve().then(() => deps.renderThumbnail(bytes, THUMBNAIL_WIDTH, THUMBNAIL_TIMEOUT_MS));
    const thumbnail = await withWatchdog(render, null);
    return typeof thumbnail?.dataUrl === "string" ? thumbnail.dataUrl : null;
  };

  return {
    cached(path) {
      return finished.has(path) ? { done: true, value: finished.get(path) ?? null } : { done: false, value: null };
    },
    request(path) {
      if (finished.has(path)) return Promise.resolve(finished.get(path) ?? null);
      const running = inProgress.get(path);
      if (running) return running;
      const job = queue.then(() => make(path)).then((value) => {
        finished.set(path, value);
        inProgress.delete(path);
        return value;
      });
      inProgress.set(path, job);
      queue = job;
      return job;
    },
  };
}
