import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createIdleCleanup } from "./idle-cleanup";

/** A promise settled from outside, for work that ends when the test says so. */
function deferred<T = void>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((ok, fail) => {
    resolve = ok;
    reject = fail;
  });
  return { promise, resolve, reject };
}

const IDLE = 1000;

describe("cleaning an idle document", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("cleans once, a full idle spell after the last work ends, and not again while nothing runs", async () => {
    const clean = vi.fn(async () => undefined);
    const idle = createIdleCleanup(clean, IDLE);
    await idle.run(async () => "drawn");
    await vi.advanceTimersByTimeAsync(IDLE / 2);
    await idle.run(async () => "drawn again");
    await vi.advanceTimersByTimeAsync(IDLE - 1);
    expect(clean).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(clean).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(10 * IDLE);
    expect(clean).toHaveBeenCalledTimes(1);
  });

  it("never cleans while work runs, however long it takes", async () => {
    const clean = vi.fn(async () => undefined);
    const idle = createIdleCleanup(clean, IDLE);
    const slow = deferred<string>();
    const running = idle.run(() => slow.promise);
    await idle.run(async () => "quick");
    await vi.advanceTimersByTimeAsync(5 * IDLE);
    expect(clean).not.toHaveBeenCalled();
    expect(idle.busy).toBe(1);
    slow.resolve("slow");
    await expect(running).resolves.toBe("slow");
    await vi.advanceTimersByTimeAsync(IDLE);
    expect(clean).toHaveBeenCalledTimes(1);
  });

  it("holds work asked for during a cleaning until the cleaning is over", async () => {
    const cleaning = deferred();
    const order: string[] = [];
    const idle = createIdleCleanup(async () => {
      order.push("cleaning");
      await cleaning.promise;
      order.push("cleaned");
    }, IDLE);
    await idle.run(async () => order.push("first"));
    await vi.advanceTimersByTimeAsync(IDLE);
    const later = idle.run(async () => {
      order.push("second");
      return "second";
    });
    await vi.advanceTimersByTimeAsync(0);
    expect(order).toEqual(["first", "cleaning"]);
    cleaning.resolve();
    await expect(later).resolves.toBe("second");
    expect(order).toEqual(["first", "cleaning", "cleaned", "second"]);
  });

  it("passes the work's failure on and still cleans afterwards", async () => {
    const clean = vi.fn(async () => undefined);
    const idle = createIdleCleanup(clean, IDLE);
    await expect(idle.run(async () => Promise.reject(new Error("no page 9")))).rejects.toThrow("no page 9");
    expect(idle.busy).toBe(0);
    await vi.advanceTimersByTimeAsync(IDLE);
    expect(clean).toHaveBeenCalledTimes(1);
  });

  it("tries again after the next work when a cleaning fails, and work goes on meanwhile", async () => {
    const clean = vi.fn().mockRejectedValueOnce(new Error("busy")).mockResolvedValue(undefined);
    const idle = createIdleCleanup(clean, IDLE);
    await idle.run(async () => 1);
    await vi.advanceTimersByTimeAsync(IDLE);
    expect(clean).toHaveBeenCalledTimes(1);
    await expect(idle.run(async () => 2)).resolves.toBe(2);
    await vi.advanceTimersByTimeAsync(IDLE);
    expect(clean).toHaveBeenCalledTimes(2);
  });

  it("waits a full idle spell again each time the document is still in use, then cleans", async () => {
    const clean = vi.fn(async () => undefined);
    const idle = createIdleCleanup(clean, IDLE);
    await idle.run(async () => "drawn");
    // Scrolling past pages that are not drawn: no work, but the view is moving.
    for (let frame = 0; frame < 5; frame++) {
      await vi.advanceTimersByTimeAsync(IDLE - 10);
      idle.postpone();
    }
    expect(clean).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(IDLE);
    expect(clean).toHaveBeenCalledTimes(1);
    // Once cleaned, moving on without work makes nothing due.
    idle.postpone();
    await vi.advanceTimersByTimeAsync(5 * IDLE);
    expect(clean).toHaveBeenCalledTimes(1);
  });

  it("does not clean after it is stopped", async () => {
    const clean = vi.fn(async () => undefined);
    const idle = createIdleCleanup(clean, IDLE);
    await idle.run(async () => 1);
    idle.stop();
    await vi.advanceTimersByTimeAsync(5 * IDLE);
    expect(clean).not.toHaveBeenCalled();
  });
});
