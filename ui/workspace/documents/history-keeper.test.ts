import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { HistoryStep } from "./history";
import { HistoryKeeper, STEP_GONE_MESSAGE } from "./history-keeper";
import { recordingStash, type RecordingStash } from "./testing/recording-stash";

interface Doc {
  id: string;
  past: readonly HistoryStep[];
  future: readonly HistoryStep[];
}

const bytesOf = (size: number, fill: number) => new Uint8Array(size).fill(fill);

let stash: RecordingStash;
let keeper: HistoryKeeper;

beforeEach(() => {
  stash = recordingStash();
  // 100 bytes of history in all; 10 in memory besides the newest step of the document in use.
  keeper = new HistoryKeeper(stash, { budgetBytes: 100, memoryBytes: 10 });
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});

afterEach(() => {
  vi.restoreAllMocks();
});

describe("keeping steps out of memory", () => {
  it("copies each step to the stash and keeps in memory only the next undo of the documents in use", async () => {
    const a = { id: "a", past: [keeper.keep(bytesOf(10, 1)), keeper.keep(bytesOf(10, 2))], future: [] };
    const b = { id: "b", past: [keeper.keep(bytesOf(10, 3))], future: [] };
    keeper.touch("b");
    keeper.touch("a");
    keeper.settle([a, b]);
    await keeper.idle();
    expect(stash.puts).toEqual([10, 10, 10]);
    // a's next undo is free, b's next undo fits the 10 bytes; a's older step is only in the stash.
    expect([a.past[0], a.past[1], b.past[0]].map((step) => keeper.inMemory(step))).toEqual([false, true, true]);
    expect(await keeper.read(a.past[0])).toEqual(bytesOf(10, 1));
    expect(stash.gets).toHaveLength(1);
    expect(await keeper.read(a.past[1])).toEqual(bytesOf(10, 2));
    expect(stash.gets).toHaveLength(1);
  });

  it("lets a step leave memory once another document is in use", async () => {
    const a = { id: "a", past: [keeper.keep(bytesOf(20, 1))], future: [] };
    const b = { id: "b", past: [keeper.keep(bytesOf(20, 2))], future: [] };
    keeper.touch("a");
    keeper.settle([a, b]);
    await keeper.idle();
    expect(keeper.inMemory(a.past[0])).toBe(true);
    expect(keeper.inMemory(b.past[0])).toBe(false);
    keeper.touch("b");
    expect(keeper.inMemory(a.past[0])).toBe(false);
    expect(await keeper.read(a.past[0])).toEqual(bytesOf(20, 1));
  });

  it("keeps a step in memory when the stash cannot take it, and still reads it", async () => {
    stash.failPuts = true;
    const a = { id: "a", past: [keeper.keep(bytesOf(30, 1)), keeper.keep(bytesOf(30, 2))], future: [] };
    keeper.settle([a]);
    await keeper.idle();
    expect(keeper.inMemory(a.past[0])).toBe(true);
    expect(await keeper.read(a.past[0])).toEqual(bytesOf(30, 1));
    expect(console.error).toHaveBeenCalledWith("[handled error]", "Could not keep an earlier version of the document.");
  });

  it("passes on a stash that cannot give the bytes back", async () => {
    stash.failGets = true;
    const old = keeper.keep(bytesOf(10, 1));
    const a = { id: "a", past: [old, keeper.keep(bytesOf(10, 2))], future: [] };
    keeper.settle([a]);
    await keeper.idle();
    await expect(keeper.read(old)).rejects.toBe("Could not read an earlier version of the document.");
  });
});

describe("the shared budget", () => {
  function docWith(id: string, sizes: number[]): Doc {
    return { id, past: sizes.map((size, n) => keeper.keep(bytesOf(size, n))), future: [] };
  }

  it("trims the least recently used document's oldest steps and drops their copies", async () => {
    const a = docWith("a", [30, 30]);
    const b = docWith("b", [30]);
    keeper.touch("a");
    keeper.touch("b");
    keeper.settle([a, b]);
    await keeper.idle();
    const c = docWith("c", [20]);
    keeper.touch("c");
    const [trimmedA, sameB, sameC] = keeper.settle([a, b, c]);
    expect(trimmedA.past).toEqual([a.past[1]]);
    expect(sameB).toBe(b);
    expect(sameC).toBe(c);
    await keeper.idle();
    expect(stash.drops).toEqual(["v0"]);
    await expect(keeper.read(a.past[0])).rejects.toThrow(STEP_GONE_MESSAGE);
  });

  it("gives the same list back when nothing had to go", () => {
    const docs = [docWith("a", [10, 10])];
    expect(keeper.settle(docs)).toBe(docs);
  });
});

describe("steps leaving the histories", () => {
  it("drops the copies of a closed document's steps", async () => {
    const a = { id: "a", past: [keeper.keep(bytesOf(10, 1))], future: [keeper.keep(bytesOf(10, 2))] };
    keeper.settle([a]);
    await keeper.idle();
    keeper.settle([]);
    expect(stash.drops.sort()).toEqual(["v0", "v1"]);
    expect(stash.ids()).toEqual([]);
  });

  it("drops a copy that was still being made when its step went", async () => {
    stash.holdPuts = true;
    const a = { id: "a", past: [keeper.keep(bytesOf(10, 1))], future: [] };
    keeper.settle([a]);
    await Promise.resolve();
    keeper.settle([{ ...a, past: [] }]);
    stash.release();
    await keeper.idle();
    expect(stash.puts).toEqual([10]);
    expect(stash.ids()).toEqual([]);
  });

  it("never copies a step that went before its turn came", async () => {
    stash.holdPuts = true;
    const first = keeper.keep(bytesOf(10, 1));
    const second = keeper.keep(bytesOf(10, 2));
    keeper.settle([{ id: "a", past: [first, second], future: [] }]);
    keeper.settle([{ id: "a", past: [first], future: [] }]);
    stash.release();
    await Promise.resolve();
    stash.release();
    await keeper.idle();
    expect(stash.puts).toEqual([10]);
  });

  it("forgets everything at once when the store goes", async () => {
    const a = { id: "a", past: [keeper.keep(bytesOf(10, 1)), keeper.keep(bytesOf(10, 2))], future: [] };
    keeper.settle([a]);
    await keeper.idle();
    keeper.releaseAll();
    expect(stash.ids()).toEqual([]);
    await expect(keeper.read(a.past[1])).rejects.toThrow(STEP_GONE_MESSAGE);
  });
});
