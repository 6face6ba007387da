// Corpus files through the store and the engine, as a user would: open (with the password
// prompt where one is needed), draw every page, extract the text and search it. Whatever a file
// does wrong must end in a sentence or a failed page, never a hang or a crash. The suite takes a
// few files of each category; bench/corpus/sweep.sh runs every file, the long ones included.
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { extractText, findInPages, findText } from "../../engine";
import { corpusBytes, corpusManifest, type CorpusEntry } from "../../engine/testing/corpus";
import { pngSize } from "../../engine/testing/images";
import { useNodePdfLibrary } from "../../engine/testing/node-library";
import { sampleOfCorpus } from "../../testing/corpus";
import { makeStoreHarness, type StoreHarness } from "./testing/store-harness";

let h: StoreHarness;

beforeAll(() => {
  useNodePdfLibrary();
  h = makeStoreHarness();
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});

afterAll(() => {
  h.store.dispose();
  h.cleanUp();
  vi.restoreAllMocks();
});

/**
 * All pages, except in the long documents made by repeating tracemonkey.pdf's 14 pages: there
 * one full run of the repeated pages, a stride through the rest and the last page.
 */
function pagesToDraw(entry: CorpusEntry, count: number): number[] {
  const all = Array.from({ length: count }, (_, index) => index);
  if (entry.category !== "large" || count <= 60) return all;
  return all.filter((index) => index < 14 || index % 97 === 0 || index === count - 1);
}

type Outcome = "opened" | "refused" | "password";

async function openLikeAUser(entry: CorpusEntry): Promise<Outcome> {
  const before = h.store.getState().docs.length;
  await h.store.open(corpusBytes(entry.file), entry.file);
  let state = h.store.getState();
  if (state.pending) {
    if (!entry.password) return "password";
    await h.store.submitPassword(entry.password);
    state = h.store.getState();
    expect(state.pending).toBeNull();
  }
  if (state.docs.length > before) return "opened";
  expect(state.error).toBe("Could not open this PDF.");
  return "refused";
}

describe.each(sampleOfCorpus(corpusManifest(), { leaveOut: ["large"] }).map((entry) => [entry.file, entry] as const))("%s", (_, entry) => {
  it("opens, draws every page, and gives its text", { timeout: 600_000 }, async () => {
    const outcome = await openLikeAUser(entry);
    if (entry.category === "unopenable" && entry.pages === null && outcome !== "opened") {
      expect(outcome).toBe("refused");
    } else {
      expect(outcome).toBe("opened");
    }
    if (outcome !== "opened") {
      await expect(extractText(corpusBytes(entry.file))).rejects.toBeDefined();
      return;
    }

    const doc = h.store.getState().docs.at(-1)!;
    expect(doc.isXfa).toBe(entry.xfaMarkerInRawBytes);
    if (entry.pages !== null) expect(doc.renderer.meta).toHaveLength(entry.pages);

    // Every page at the page-strip width, the first also at full width; a page may fail alone.
    const indices = pagesToDraw(entry, doc.renderer.meta.length);
    const failures: string[] = [];
    for (let first = 0; first < indices.length; first += 4) {
      await Promise.all(
        indices.slice(first, first + 4).map(async (index) => {
          try {
            expect(pngSize(await doc.renderer.render(index, 180)).width).toBe(180);
          } catch (error) {
            failures.push(`page ${index + 1}: ${(error as Error).message}`);
          }
        }),
      );
    }
    expect(pngSize(await doc.renderer.render(0)).width).toBe(1600);
    expect(failures).toEqual([]);

    // Text and search work on the bytes alone: a file that needs a password has none to give.
    // The long documents are searched in the text already extracted rather than extracted twice.
    if (doc.encrypted) {
      await expect(extractText(doc.bytes)).rejects.toMatchObject({ name: "PasswordException" });
      await expect(findText(doc.bytes, "the")).rejects.toBeDefined();
    } else {
      const { pages } = await extractText(doc.bytes);
      expect(pages).toHaveLength(doc.renderer.meta.length);
      const hits = entry.category === "large" ? findInPages(pages, "the") : await findText(doc.bytes, "the");
      for (const hit of hits) {
        expect(hit.nx).toBeGreaterThanOrEqual(0);
        expect(hit.nx + hit.nw).toBeLessThanOrEqual(1 + 1e-9);
        expect(hit.page).toBeLessThan(doc.renderer.meta.length);
      }
    }
    h.store.closeTab(doc.id);
  });
});
