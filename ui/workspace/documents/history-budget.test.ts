import { describe, expect, it } from "vitest";
import type { HistoryStep } from "./history";
import { byUsage, planResident, planTrims, type DocumentHistory } from "./history-budget";

let seq = 0;
const step = (size: number): HistoryStep => ({ size, seq: seq++ });
const steps = (...sizes: number[]) => sizes.map(step);
const doc = (id: string, past: HistoryStep[], future: HistoryStep[] = []): DocumentHistory => ({ id, past, future });

describe("byUsage", () => {
  it("puts documents never used first, in their own order, then the used ones from least recent", () => {
    const docs = ["a", "b", "c", "d"].map((id) => doc(id, []));
    expect(byUsage(docs, ["d", "b"]).map((d) => d.id)).toEqual(["a", "c", "d", "b"]);
  });
});

describe("planTrims", () => {
  it("drops nothing while everything fits", () => {
    expect(planTrims([doc("a", steps(10, 10)), doc("b", steps(10))], [], 30).size).toBe(0);
  });

  it("takes the least recently used document's oldest steps first, and only as many as needed", () => {
    const a = doc("a", steps(10, 10, 10));
    const b = doc("b", steps(10, 10, 10));
    // a was used last, so b pays.
    expect(planTrims([a, b], ["b", "a"], 45)).toEqual(new Map([["b", { past: 2, future: 0 }]]));
    expect(planTrims([a, b], ["a", "b"], 45)).toEqual(new Map([["a", { past: 2, future: 0 }]]));
  });

  it("moves on to the next document once the least recent one has nothing left", () => {
    const a = doc("a", steps(5, 5));
    const b = doc("b", steps(10, 10, 10));
    const c = doc("c", steps(10));
    expect(planTrims([a, b, c], ["a", "b", "c"], 20)).toEqual(
      new Map([
        ["a", { past: 2, future: 0 }],
        ["b", { past: 2, future: 0 }],
      ]),
    );
  });

  it("trims even the document in use when its own history exceeds the budget", () => {
    expect(planTrims([doc("a", steps(40, 40, 40))], ["a"], 100)).toEqual(new Map([["a", { past: 1, future: 0 }]]));
  });

  it("within a document, drops whichever step was made first, undo or redo side", () => {
    const [p0, f0, p1, f1] = steps(10, 10, 10, 10);
    const mixed = doc("a", [p0, p1], [f0, f1]);
    expect(planTrims([mixed], [], 25)).toEqual(new Map([["a", { past: 1, future: 1 }]]));
    expect(planTrims([mixed], [], 15)).toEqual(new Map([["a", { past: 2, future: 1 }]]));
  });
});

describe("planResident", () => {
  it("keeps the next undo and redo of the most recent documents while they fit", () => {
    const a = doc("a", steps(10, 10), steps(10));
    const b = doc("b", steps(10, 10));
    const c = doc("c", steps(10));
    const resident = planResident([a, b, c], ["c", "b", "a"], 25);
    // a (most recent): its next undo (free) and redo (10); b: next undo (20); c: over the budget.
    expect(resident).toEqual(new Set([a.past[1], a.future[0], b.past[1]]));
  });

  it("always keeps the most recent document's next undo, however large", () => {
    const big = doc("big", steps(500));
    const small = doc("small", steps(10));
    expect(planResident([big, small], ["small", "big"], 20)).toEqual(new Set([big.past[0], small.past[0]]));
  });

  it("keeps nothing when no document has history", () => {
    expect(planResident([doc("a", [])], ["a"], 100).size).toBe(0);
  });
});
