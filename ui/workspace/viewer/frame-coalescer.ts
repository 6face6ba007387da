/** Schedules a callback before the next repaint; `requestAnimationFrame` in the browser. */
export interface FrameClock {
  request(callback: () => void): number;
  cancel(handle: number): void;
}

export interface Coalescer<T> {
  /** Offers a new value; the work runs once in the next frame with the latest value offered. */
  push(value: T): void;
  /** Drops a pending run, as when the view goes away. */
  cancel(): void;
}

/** Runs `work` at most once per frame, with the latest value: scroll handling stays cheap on long documents. */
export function coalescePerFrame<T>(clock: FrameClock, work: (latest: T) => void): Coalescer<T> {
  let handle: number | null = null;
  let latest: T;
  return {
    push(value) {
      latest = value;
      if (handle !== null) return;
      handle = clock.request(() => {
        handle = null;
        work(latest);
      });
    },
    cancel() {
      if (handle !== null) clock.cancel(handle);
      handle = null;
    },
  };
}
