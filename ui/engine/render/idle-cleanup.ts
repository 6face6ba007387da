/**
 * A loaded document keeps what it parsed for the pages it drew (fonts, images, resources) on
 * both sides of the worker until told otherwise; scrolling through a long document piles it up
 * without end. Once the document has had no work for a while, it is told to let go of it. Work
 * asked for while that runs waits until it is over: a drawing that started during it could find
 * its fonts taken away.
 */
export interface IdleCleanup {
  /** Runs `work` as the document's work: after any cleaning under way, and holding off the next. */
  run<T>(work: () => Promise<T>): Promise<T>;
  /** The document is still in use though no work runs: a due cleaning waits a full idle spell again. */
  postpone(): void;
  /** No cleaning after this (the document is being closed). */
  stop(): void;
  /** Work running now. */
  readonly busy: number;
}

/**
 * How long a document stays idle before it lets go of what it keeps between pages. The next
 * drawing after a cleaning parses the page's fonts again, several times slower than with them
 * kept (on the paper in the corpus, the organise grid's first screen: 2.2 s of work against
 * 1 s), so a reader who lingers on a page must not pay for it at every page turn.
 */
export const IDLE_CLEANUP_MS = 30_000;

export function createIdleCleanup(clean: () => Promise<void>, idleMs = IDLE_CLEANUP_MS): IdleCleanup {
  let busy = 0;
  let stopped = false;
  let timer: ReturnType<typeof setTimeout> | null = null;
  let cleaning: Promise<void> | null = null;
  // Whether anything ran since the last cleaning: an idle document is cleaned once, not every time.
  let dirty = false;

  const cancelTimer = () => {
    if (timer !== null) clearTimeout(timer);
    timer = null;
  };

  const arm = () => {
    cancelTimer();
    if (stopped || busy > 0 || !dirty) return;
    timer = setTimeout(() => {
      timer = null;
      if (stopped || busy > 0) return;
      dirty = false;
      // A failed cleaning leaves the document as it was; the next work makes it due again.
      cleaning = clean()
        .catch(() => undefined)
        .finally(() => {
          cleaning = null;
        });
    }, idleMs);
  };

  return {
    async run<T>(work: () => Promise<T>): Promise<T> {
      busy++;
      dirty = true;
      cancelTimer();
      try {
        while (cleaning) await cleaning;
        return await work();
      } finally {
        busy--;
        arm();
      }
    },
    postpone() {
      if (timer !== null) arm();
    },
    stop() {
      stopped = true;
      cancelTimer();
    },
    get busy() {
      return busy;
    },
  };
}
