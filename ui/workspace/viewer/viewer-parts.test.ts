import { describe, expect, it } from "vitest";
import { coalescePerFrame, type FrameClock } from "./frame-coalescer";
import { pageFailedText, pageIndicatorText, pageLoadingText } from "./viewer-texts";

function manualClock() {
  const pending = new Map<number, () => void>();
  let next = 1;
  const clock: FrameClock = {
    request(callback) {
      pending.set(next, callback);
      return next++;
    },
    cancel(handle) {
      pending.delete(handle);
    },
  };
  const frame = () => {
    const due = [...pending.values()];
    pending.clear();
    due.forEach((callback) => callback());
  };
  return { clock, frame, pendingCount: () => pending.size };
}

describe("coalescePerFrame", () => {
  it("runs once per frame with the latest value", () => {
    const { clock, frame, pendingCount } = manualClock();
    const seen: number[] = [];
    const scroll = coalescePerFrame<number>(clock, (top) => seen.push(top));
    scroll.push(10);
    scroll.push(20);
    scroll.push(30);
    expect(pendingCount()).toBe(1);
    frame();
    scroll.push(40);
    frame();
    frame();
    expect(seen).toEqual([30, 40]);
  });

  it("drops a pending run when cancelled, and can run again afterwards", () => {
    const { clock, frame } = manualClock();
    const seen: number[] = [];
    const scroll = coalescePerFrame<number>(clock, (top) => seen.push(top));
    scroll.push(1);
    scroll.cancel();
    frame();
    scroll.push(2);
    frame();
    expect(seen).toEqual([2]);
  });
});

describe("viewer texts", () => {
  it.each([
    [0, 12, "1 / 12"],
    [11, 12, "12 / 12"],
    [0, 0, ""],
  ])("indicator for page %d of %d is %j", (page, count, text) => {
    expect(pageIndicatorText(page, count)).toBe(text);
  });

  it("numbers pages from one in every text", () => {
    expect(pageLoadingText(2)).toBe(" Page 3");
    expect(pageFailedText(0)).toBe("Could not render page 1");
  });
});
