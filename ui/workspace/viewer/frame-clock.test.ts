import { describe, expect, it } from "vitest";
import { coalescePerFrame } from "./frame-coalescer";
import { frameClockWithFallback, type ClockSources } from "./frame-clock";

/** Frames and timers that fire only when the test says so. */
function manualSources() {
  const frames = new Map<number, () => void>();
  const timers = new Map<number, () => void>();
  let next = 1;
  const sources: ClockSources = {
    requestFrame: (callback) => (frames.set(next, callback), next++),
    cancelFrame: (handle) => void frames.delete(handle),
    setTimer: (callback) => (timers.set(next, callback), next++),
    clearTimer: (handle) => void timers.delete(handle),
  };
  const fire = (which: Map<number, () => void>) => {
    const due = [...which.values()];
    which.clear();
    due.forEach((callback) => callback());
  };
  return { sources, frame: () => fire(frames), timeout: () => fire(timers), pending: () => frames.size + timers.size };
}

describe("frame clock with a timer fallback", () => {
  it.each([
    ["the frame comes first", "frame"],
    ["no frame comes, the timer fires", "timeout"],
  ] as const)("%s: the callback runs once and nothing is left waiting", (_, first) => {
    const manual = manualSources();
    const clock = frameClockWithFallback(manual.sources);
    let runs = 0;
    clock.request(() => runs++);
    manual[first]();
    manual.frame();
    manual.timeout();
    expect(runs).toBe(1);
    expect(manual.pending()).toBe(0);
  });

  it("a cancelled request never runs", () => {
    const manual = manualSources();
    const clock = frameClockWithFallback(manual.sources);
    let runs = 0;
    clock.cancel(clock.request(() => runs++));
    manual.frame();
    manual.timeout();
    expect([runs, manual.pending()]).toEqual([0, 0]);
  });

  it("keeps scroll handling to one run with the latest value when frames stall", () => {
    const manual = manualSources();
    const seen: number[] = [];
    const scroll = coalescePerFrame<number>(frameClockWithFallback(manual.sources), (top) => seen.push(top));
    scroll.push(100);
    scroll.push(900);
    manual.timeout();
    scroll.push(1500);
    manual.frame();
    expect(seen).toEqual([900, 1500]);
  });
});
