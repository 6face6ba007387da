// The store's histories under the shared budget, with a stash that copies like the host's.
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { useNodePdfLibrary } from "../../engine/testing/node-library";
import { DocumentStore } from "./document-store";
import type { HistoryLimits } from "./history-budget";
import { makePdf, makeStoreHarness, type StoreHarness } from "./testing/store-harness";
import { recordingStash, type RecordingStash } from "./testing/recording-stash";

let h: StoreHarness;
let stash: RecordingStash;
let store: DocumentStore;
let pdfs: Uint8Array[];
/** The size of the largest test PDF: budgets below are counted in steps of it. */
let step: number;

beforeAll(async () => {
  useNodePdfLibrary();
  pdfs = await Promise.all(Array.from({ length: 8 }, (_, n) => makePdf(`version ${n}`)));
  step = Math.max(...pdfs.map((bytes) => bytes.length));
});

function makeStore(limits: HistoryLimits): void {
  store = new DocumentStore({ ...h.deps, historyStash: stash, historyLimits: limits });
}

beforeEach(() => {
  h = makeStoreHarness();
  stash = recordingStash();
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});

afterEach(() => {
  store.dispose();
  h.cleanUp();
  vi.restoreAllMocks();
});

const docNamed = (name: string) => store.getState().docs.find((doc) => doc.name === name)!;
/** Lets the background copies to the stash finish. */
const copiesDone = () => new Promise((resolve) => setTimeout(resolve, 0));

async function openWithChanges(name: string, first: number, changes: number): Promise<void> {
  await store.open(pdfs[first], name);
  const replace = store.replaceFor(store.getState().activeId);
  for (let n = 1; n <= changes; n++) await replace(pdfs[first + n]);
}

describe("the budget shared by all documents", () => {
  it("takes the oldest steps of the least recently used document first", async () => {
    makeStore({ budgetBytes: Math.floor(3.5 * step), memoryBytes: 0 });
    await openWithChanges("a.pdf", 0, 2);
    await openWithChanges("b.pdf", 3, 2);
    // Four steps do not fit: a.pdf, used least recently, loses its oldest.
    expect(docNamed("a.pdf").past.map((s) => s.size)).toEqual([pdfs[1].length]);
    expect(docNamed("b.pdf").past).toHaveLength(2);

    store.switchTab(docNamed("a.pdf").id);
    await store.replaceFor(docNamed("a.pdf").id)(pdfs[7]);
    // Now b.pdf is the least recently used.
    expect(docNamed("a.pdf").past).toHaveLength(2);
    expect(docNamed("b.pdf").past.map((s) => s.size)).toEqual([pdfs[4].length]);
    await copiesDone();
    expect(stash.ids()).toHaveLength(3);
  });

  it("disables Undo once a document's last step is gone, and undo then does nothing", async () => {
    makeStore({ budgetBytes: Math.floor(1.5 * step), memoryBytes: 0 });
    await openWithChanges("a.pdf", 0, 1);
    await openWithChanges("b.pdf", 3, 1);
    const a = docNamed("a.pdf");
    expect(a.past).toEqual([]);
    store.switchTab(a.id);
    await store.undo();
    expect(docNamed("a.pdf")).toMatchObject({ rev: a.rev, bytes: pdfs[1] });
    expect(store.getState().error).toBeNull();
  });
});

describe("undo from the stash", () => {
  beforeEach(() => {
    // Only the next undo of the document in use stays in memory.
    makeStore({ budgetBytes: 100 * step, memoryBytes: 0 });
  });

  it("gives back each earlier content and every undone one", async () => {
    await openWithChanges("a.pdf", 0, 3);
    await copiesDone();
    const seen: Uint8Array[] = [];
    for (let n = 0; n < 3; n++) {
      await store.undo();
      seen.push(docNamed("a.pdf").bytes);
    }
    expect(seen).toEqual([pdfs[2], pdfs[1], pdfs[0]]);
    // The first undo came from memory, the two before it from the stash.
    expect(stash.gets).toHaveLength(2);
    await copiesDone();
    for (let n = 0; n < 3; n++) await store.redo();
    expect(docNamed("a.pdf").bytes).toEqual(pdfs[3]);
    expect(docNamed("a.pdf").renderer.meta).toHaveLength(1);
  });

  it("leaves the document as it was when the stash cannot give a step back", async () => {
    await openWithChanges("a.pdf", 0, 2);
    await copiesDone();
    await store.undo();
    stash.failGets = true;
    const before = docNamed("a.pdf");
    await store.undo();
    expect(store.getState().error).toBe("Could not update this PDF.");
    expect(docNamed("a.pdf")).toBe(before);
  });

  it("forgets a closed document's steps in the stash", async () => {
    await openWithChanges("a.pdf", 0, 3);
    await openWithChanges("b.pdf", 4, 1);
    await copiesDone();
    expect(stash.ids()).toHaveLength(4);
    store.closeTab(docNamed("a.pdf").id);
    store.confirmClose();
    await copiesDone();
    expect(stash.ids()).toHaveLength(1);
  });
});
