/**
 * Decides which page drawings run. Drawing shares the interface thread with scrolling, so only a
 * few run at once; the page the user looks at goes first; a drawing nobody waits for any more
 * (its page left the view) is cancelled instead of finishing for nothing.
 */
export interface RenderTicket<T> {
  /** Settles with the drawing, or rejects with a `DrawingCancelled` after `cancel`. */
  readonly promise: Promise<T>;
  /** Drops the drawing: a waiting one never starts, a running one is told through its signal. */
  cancel(): void;
}

export interface RenderScheduler {
  /**
   * Queues a drawing. Lower priorities start first; equal ones in the order they were asked for.
   * `draw` must stop soon after its signal aborts.
   */
  schedule<T>(priority: number, draw: (signal: AbortSignal) => Promise<T>): RenderTicket<T>;
  /** Drawings running now. */
  readonly running: number;
  /** Drawings waiting for a place. */
  readonly waiting: number;
}

export class DrawingCancelled extends Error {
  constructor() {
    super("The drawing was cancelled.");
    this.name = "DrawingCancelled";
  }
}

export const isCancelled = (error: unknown): boolean => error instanceof DrawingCancelled;

/** At most this many drawings run at once. */
export const MAX_CONCURRENT_DRAWINGS = 2;

interface Queued {
  priority: number;
  order: number;
  start: () => void;
}

export function createRenderScheduler(concurrency = MAX_CONCURRENT_DRAWINGS): RenderScheduler {
  let running = 0;
  let order = 0;
  const queue: Queued[] = [];

  const pump = () => {
    while (running < concurrency && queue.length > 0) {
      let best = 0;
      for (let i = 1; i < queue.length; i++) {
        const q = queue[i]!;
        const b = queue[best]!;
        if (q.priority < b.priority || (q.priority === b.priority && q.order < b.order)) best = i;
      }
      const [next] = queue.splice(best, 1);
      next!.start();
    }
  };

  return {
    schedule<T>(priority: number, draw: (signal: AbortSignal) => Promise<T>): RenderTicket<T> {
      const controller = new AbortController();
      let settled = false;
      let resolveTicket!: (value: T) => void;
      let rejectTicket!: (error: unknown) => void;
      const promise = new Promise<T>((resolve, reject) => {
        resolveTicket = resolve;
        rejectTicket = reject;
      });
      // A cancelled ticket's promise may be ignored by its owner; never let it be reported as unhandled.
      promise.catch(() => undefined);
      const settle = (outcome: () => void) => {
        if (settled) return;
        settled = true;
        outcome();
      };

      const entry: Queued = {
        priority,
        order: order++,
        start: () => {
          running += 1;
          let work: Promise<T>;
          try {
            work = draw(controller.signal);
          } catch (error) {
            work = Promise.reject(error);
          }
          work
            .then(
              // A drawing that finishes after it was cancelled is never handed over.
              (value) => settle(() => (controller.signal.aborted ? rejectTicket(new DrawingCancelled()) : resolveTicket(value))),
              (error) => settle(() => rejectTicket(controller.signal.aborted ? new DrawingCancelled() : error)),
            )
            .finally(() => {
              // The place is given back only when the drawing has really stopped.
              running -= 1;
              pump();
            });
        },
      };
      queue.push(entry);
      pump();

      return {
        promise,
        cancel() {
          if (settled) return;
          const waitingAt = queue.indexOf(entry);
          if (waitingAt !== -1) queue.splice(waitingAt, 1);
          controller.abort();
          settle(() => rejectTicket(new DrawingCancelled()));
        },
      };
    },
    get running() {
      return running;
    },
    get waiting() {
      return queue.length;
    },
  };
}
