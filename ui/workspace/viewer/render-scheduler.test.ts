import { describe, expect, it } from "vitest";
import { createRenderScheduler, DrawingCancelled } from "./render-scheduler";

/** Drawings that finish when the test says so, with the order they started in. */
function drawings() {
  const started: string[] = [];
  const finish = new Map<string, () => void>();
  const signals = new Map<string, AbortSignal>();
  const draw = (name: string) => (signal: AbortSignal) => {
    started.push(name);
    signals.set(name, signal);
    return new Promise<string>((resolve) => finish.set(name, () => resolve(name)));
  };
  return { started, finish: (name: string) => finish.get(name)!(), signals, draw };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("render scheduler", () => {
  it("runs at most two drawings at once, the lowest priority first, then in the order asked", async () => {
    const scheduler = createRenderScheduler();
    const d = drawings();
    scheduler.schedule(5, d.draw("a"));
    scheduler.schedule(5, d.draw("b"));
    scheduler.schedule(9, d.draw("strip"));
    scheduler.schedule(1, d.draw("in view"));
    scheduler.schedule(3, d.draw("neighbour"));
    expect(d.started).toEqual(["a", "b"]);
    expect([scheduler.running, scheduler.waiting]).toEqual([2, 3]);

    d.finish("a");
    await settle();
    expect(d.started).toEqual(["a", "b", "in view"]);
    d.finish("b");
    d.finish("in view");
    await settle();
    expect(d.started).toEqual(["a", "b", "in view", "neighbour", "strip"]);
  });

  it("never starts a cancelled drawing that was waiting", async () => {
    const scheduler = createRenderScheduler(1);
    const d = drawings();
    scheduler.schedule(0, d.draw("first"));
    const dropped = scheduler.schedule(0, d.draw("dropped"));
    dropped.cancel();
    await expect(dropped.promise).rejects.toBeInstanceOf(DrawingCancelled);
    d.finish("first");
    await settle();
    expect(d.started).toEqual(["first"]);
    expect(scheduler.waiting).toBe(0);
  });

  it("tells a running drawing to stop, never hands over its late result, and frees its place once it stopped", async () => {
    const scheduler = createRenderScheduler(1);
    const d = drawings();
    const running = scheduler.schedule(0, d.draw("left the view"));
    scheduler.schedule(0, d.draw("next"));
    running.cancel();
    expect(d.signals.get("left the view")!.aborted).toBe(true);
    await expect(running.promise).rejects.toBeInstanceOf(DrawingCancelled);
    // Still drawing: at most one at once holds even while it winds down.
    expect(d.started).toEqual(["left the view"]);
    d.finish("left the view");
    await settle();
    expect(d.started).toEqual(["left the view", "next"]);
  });

  it("passes a drawing's failure on and goes on with the next", async () => {
    const scheduler = createRenderScheduler(1);
    const failing = scheduler.schedule(0, () => Promise.reject(new Error("broken page")));
    const next = scheduler.schedule(0, async () => "drawn");
    await expect(failing.promise).rejects.toThrow("broken page");
    await expect(next.promise).resolves.toBe("drawn");
  });
});
