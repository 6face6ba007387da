import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { PageRect } from "../../engine/types";
import { createFindController, type FindDocument, type FindText } from "./find-controller";
import { findCountText } from "./find-bar";
import { timerScheduler } from "./scheduler";

const rect = (page: number, ny = 0.1): PageRect => ({ page, nx: 0.1, ny, nw: 0.2, nh: 0.05 });
const docA: FindDocument = { rev: 1, bytes: new Uint8Array([1]) };
const docB: FindDocument = { rev: 2, bytes: new Uint8Array([2]) };

/** A findText whose answers the test releases by hand, recording every call. */
function controlledSearch() {
  const calls: {
    bytes: Uint8Array;
    term: string;
    password: string | undefined;
    progress: (r: PageRect[]) => void;
    onPage: (() => void) | undefined;
    resolve: (r: PageRect[]) => void;
    reject: (e: unknown) => void;
  }[] = [];
  const findText: FindText = (bytes, term, progress, password) =>
    new Promise((resolve, reject) => {
      calls.push({ bytes, term, password, progress: (r) => progress.onProgress(r), onPage: progress.onPage, resolve, reject });
    });
  return { findText, calls };
}

function setup() {
  const search = controlledSearch();
  const shown: number[] = [];
  const find = createFindController({
    findText: search.findText,
    scheduler: timerScheduler,
    showPage: (page) => shown.push(page),
  });
  const count = () => {
    const s = find.getState();
    return findCountText(s.term, s.matches.length, s.index);
  };
  return { find, calls: search.calls, shown, count };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("find: searching", () => {
  it("tells the document it is in use for every page the search reads", () => {
    const { find, calls } = setup();
    let told = 0;
    find.setDocument({ ...docA, inUse: () => void (told += 1) });
    find.open();
    find.setTerm("the");
    vi.advanceTimersByTime(250);
    for (let page = 0; page < 3; page++) calls[0]!.onPage?.();
    expect(told).toBe(3);
  });

  it("searches 250 ms after the last key and counts from 1", async () => {
    const { find, calls, shown, count } = setup();
    find.setDocument(docA);
    find.open();
    find.setTerm("t");
    vi.advanceTimersByTime(200);
    find.setTerm("to");
    vi.advanceTimersByTime(249);
    expect(calls).toHaveLength(0);
    expect(count()).toBe("No results");
    vi.advanceTimersByTime(1);
    expect(calls.map((c) => [c.bytes, c.term])).toEqual([[docA.bytes, "to"]]);
    calls[0]!.resolve([rect(2), rect(4)]);
    await vi.runAllTimersAsync();
    expect(count()).toBe("1 / 2");
    expect(shown).toEqual([2]);
  });

  it("shows the first match while the search goes on, and keeps the current match as the count grows", async () => {
    const { find, calls, shown, count } = setup();
    find.setDocument(docA);
    find.open();
    find.setTerm("the");
    vi.advanceTimersByTime(250);
    calls[0]!.progress([rect(0), rect(0, 0.5)]);
    expect([count(), shown]).toEqual(["1 / 2", [0]]);
    find.next();
    calls[0]!.progress([rect(0), rect(0, 0.5), rect(9)]);
    calls[0]!.resolve([rect(0), rect(0, 0.5), rect(9), rect(12)]);
    await vi.runAllTimersAsync();
    expect([count(), shown]).toEqual(["2 / 4", [0, 0]]);
  });

  it("searches a document opened with a password using that password", () => {
    const { find, calls } = setup();
    find.setDocument({ rev: 7, bytes: new Uint8Array([7]), password: "s3cret" });
    find.open();
    find.setTerm("figures");
    vi.advanceTimersByTime(250);
    find.setDocument(docA);
    vi.advanceTimersByTime(250);
    expect(calls.map((c) => [c.term, c.password])).toEqual([
      ["figures", "s3cret"],
      ["figures", undefined],
    ]);
  });

  it("runs no search for a term of spaces, and shows No results", () => {
    const { find, calls, count } = setup();
    find.setDocument(docA);
    find.open();
    find.setTerm("   ");
    vi.advanceTimersByTime(1000);
    expect(calls).toHaveLength(0);
    expect(count()).toBe("No results");
  });

  it.each([
    ["closed bar", (f: ReturnType<typeof setup>["find"]) => f.setDocument(docA)],
    ["no document", (f: ReturnType<typeof setup>["find"]) => f.open()],
  ])("does not search with a %s", (_, prepare) => {
    const { find, calls } = setup();
    prepare(find);
    find.setTerm("word");
    vi.advanceTimersByTime(1000);
    expect(calls).toHaveLength(0);
  });

  it("ignores the answer of a search overtaken by a newer term", async () => {
    const { find, calls, count, shown } = setup();
    find.setDocument(docA);
    find.open();
    find.setTerm("old");
    vi.advanceTimersByTime(250);
    find.setTerm("new");
    expect(count()).toBe("No results");
    calls[0]!.resolve([rect(0)]);
    await vi.advanceTimersByTimeAsync(0);
    expect(find.getState().matches).toEqual([]);
    vi.advanceTimersByTime(250);
    calls[1]!.resolve([rect(5), rect(6), rect(7)]);
    await vi.advanceTimersByTimeAsync(0);
    expect(count()).toBe("1 / 3");
    expect(shown).toEqual([5]);
  });

  it("keeps the matches while only spaces around the term change, and searches again", async () => {
    const { find, calls } = setup();
    find.setDocument(docA);
    find.open();
    find.setTerm("word");
    vi.advanceTimersByTime(250);
    calls[0]!.resolve([rect(0), rect(1)]);
    await vi.advanceTimersByTimeAsync(0);
    find.next();
    find.setTerm("word ");
    expect(find.getState().matches).toHaveLength(2);
    expect(find.getState().index).toBe(1);
    vi.advanceTimersByTime(250);
    expect(calls).toHaveLength(2);
  });

  it("empties the matches at once when the trimmed term changes", async () => {
    const { find, calls } = setup();
    find.setDocument(docA);
    find.open();
    find.setTerm("word");
    vi.advanceTimersByTime(250);
    calls[0]!.resolve([rect(0)]);
    await vi.advanceTimersByTimeAsync(0);
    find.setTerm("words");
    expect(find.getState()).toMatchObject({ matches: [], index: -1 });
  });

  it("searches the new bytes after the document's revision changes", () => {
    const { find, calls } = setup();
    find.setDocument(docA);
    find.open();
    find.setTerm("word");
    vi.advanceTimersByTime(100);
    find.setDocument(docB);
    vi.advanceTimersByTime(249);
    expect(calls).toHaveLength(0);
    vi.advanceTimersByTime(1);
    expect(calls.map((c) => c.bytes)).toEqual([docB.bytes]);
  });

  it("treats a failed search as no results", async () => {
    const { find, calls, count, shown } = setup();
    find.setDocument(docA);
    find.open();
    find.setTerm("word");
    vi.advanceTimersByTime(250);
    calls[0]!.reject(new Error("Invalid PDF structure."));
    await vi.advanceTimersByTimeAsync(0);
    expect(find.getState()).toMatchObject({ matches: [], index: -1 });
    expect(count()).toBe("No results");
    expect(shown).toEqual([]);
  });

  it("forgets everything when the document goes away mid-search", async () => {
    const { find, calls } = setup();
    find.setDocument(docA);
    find.open();
    find.setTerm("word");
    vi.advanceTimersByTime(250);
    find.setDocument(null);
    calls[0]!.resolve([rect(0)]);
    await vi.advanceTimersByTimeAsync(0);
    expect(find.getState().matches).toEqual([]);
  });
});

describe("find: stepping and closing", () => {
  async function withMatches(pages: number[]) {
    const ctx = setup();
    ctx.find.setDocument(docA);
    ctx.find.open();
    ctx.find.setTerm("x");
    vi.advanceTimersByTime(250);
    ctx.calls[0]!.resolve(pages.map((p) => rect(p)));
    await vi.advanceTimersByTimeAsync(0);
    ctx.shown.length = 0;
    return ctx;
  }

  it("wraps from the last match to the first and back", async () => {
    const { find, shown, count } = await withMatches([0, 2, 5]);
    find.next();
    find.next();
    expect(count()).toBe("3 / 3");
    find.next();
    expect(count()).toBe("1 / 3");
    find.prev();
    expect(count()).toBe("3 / 3");
    expect(shown).toEqual([2, 5, 0, 5]);
  });

  it("does nothing without matches", () => {
    const { find, shown } = setup();
    find.next();
    find.prev();
    expect(find.getState().index).toBe(-1);
    expect(shown).toEqual([]);
  });

  it("closing empties the term, the matches and the index, and cancels the pending search", async () => {
    const { find, calls, count } = await withMatches([1]);
    find.setTerm("xy");
    find.close();
    vi.advanceTimersByTime(1000);
    expect(calls).toHaveLength(1);
    expect(find.getState()).toEqual({ open: false, term: "", matches: [], index: -1 });
    expect(count()).toBe("");
  });

  it("tells subscribers about changes until they leave", async () => {
    const { find } = setup();
    let calls = 0;
    const leave = find.subscribe(() => calls++);
    find.open();
    find.setTerm("a");
    leave();
    find.setTerm("ab");
    expect(calls).toBe(2);
  });

  it("runs nothing after dispose", () => {
    const { find, calls } = setup();
    find.setDocument(docA);
    find.open();
    find.setTerm("word");
    find.dispose();
    vi.advanceTimersByTime(1000);
    expect(calls).toHaveLength(0);
  });
});
