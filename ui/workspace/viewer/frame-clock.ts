import type { FrameClock } from "./frame-coalescer";

/** The two schedulers a frame clock is made of: the browser's frames and its timers. */
export interface ClockSources {
  requestFrame(callback: () => void): number;
  cancelFrame(handle: number): void;
  setTimer(callback: () => void, delayMs: number): number;
  clearTimer(handle: number): void;
}

/** A frame that has not come after this long is not waited for any more. */
export const FRAME_FALLBACK_MS = 100;

/**
 * Runs the callback with the next animation frame, or after `fallbackMs` when no frame comes.
 * Some WebKitGTK set-ups (software rendering, no compositor) stop giving frames to an idle
 * page for seconds; pages must still be drawn and the page indicator must still follow.
 */
export function frameClockWithFallback(sources: ClockSources, fallbackMs = FRAME_FALLBACK_MS): FrameClock {
  const pending = new Map<number, { frame: number; timer: number }>();
  let next = 1;
  return {
    request(callback) {
      const handle = next++;
      const run = () => {
        const entry = pending.get(handle);
        if (!entry) return;
        pending.delete(handle);
        sources.cancelFrame(entry.frame);
        sources.clearTimer(entry.timer);
        callback();
      };
      pending.set(handle, { frame: sources.requestFrame(run), timer: sources.setTimer(run, fallbackMs) });
      return handle;
    },
    cancel(handle) {
      const entry = pending.get(handle);
      if (!entry) return;
      pending.delete(handle);
      sources.cancelFrame(entry.frame);
      sources.clearTimer(entry.timer);
    },
  };
}

/** The clock of the running interface. */
export function browserFrameClock(): FrameClock {
  return frameClockWithFallback({
    requestFrame: (callback) => requestAnimationFrame(callback),
    cancelFrame: (handle) => cancelAnimationFrame(handle),
    setTimer: (callback, delayMs) => window.setTimeout(callback, delayMs),
    clearTimer: (handle) => window.clearTimeout(handle),
  });
}
