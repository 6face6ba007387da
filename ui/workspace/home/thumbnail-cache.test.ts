import { readFile } from "node:fs/promises";
import { afterEach, describe, expect, it, vi } from "vitest";
import { corpusFilePath } from "../../engine/testing/corpus";
import { timerScheduler } from "../find/scheduler";
import { createThumbnailCache, THUMBNAIL_TIMEOUT_MS, THUMBNAIL_WATCHDOG_MS, THUMBNAIL_WIDTH } from "./thumbnail-cache";

const inCorpus = (name: string) => corpusFilePath(name);

/** Reads real files; a renderer whose answers the test gives by hand, recording what it was asked. */
function harness() {
  const reads: string[] = [];
  const renders: { bytes: Uint8Array; width: number; timeoutMs: number; answer: (url: string | null) => void; fail: (e: unknown) => void }[] = [];
  const cache = createThumbnailCache({
    readFile: async (p) => {
      reads.push(p);
      return new Uint8Array(await readFile(p));
    },
    renderThumbnail: (bytes, width, timeoutMs) =>
      new Promise((resolve, reject) => {
        renders.push({
          bytes,
          width,
          timeoutMs,
          answer: (url) => resolve(url === null ? null : { dataUrl: url, pageCount: 1 }),
          fail: reject,
        });
      }),
    scheduler: timerScheduler,
  });
  // Real reads finish on Node's thread pool, so wait for the renderer to be asked rather than a fixed number of turns.
  const rendersReach = async (count: number) => {
    const deadline = Date.now() + 5000;
    while (renders.length < count && Date.now() < deadline) await new Promise((r) => setImmediate(r));
    expect(renders).toHaveLength(count);
  };
  return { cache, reads, renders, rendersReach };
}

afterEach(() => vi.useRealTimers());

describe("thumbnail cache", () => {
  it("makes thumbnails one at a time, in the order requested, from the file's bytes", async () => {
    const { cache, reads, renders, rendersReach } = harness();
    const a = cache.request(inCorpus("tracemonkey.pdf"));
    const b = cache.request(inCorpus("rotation.pdf"));
    await rendersReach(1);
    expect(reads).toEqual([inCorpus("tracemonkey.pdf")]);
    expect(renders[0]!.width).toBe(THUMBNAIL_WIDTH);
    expect(renders[0]!.timeoutMs).toBe(THUMBNAIL_TIMEOUT_MS);
    expect(new TextDecoder().decode(renders[0]!.bytes.subarray(0, 5))).toBe("%PDF-");

    renders[0]!.answer("data:image/jpeg;base64,AAA");
    expect(await a).toBe("data:image/jpeg;base64,AAA");
    await rendersReach(2);
    renders[1]!.answer("data:image/jpeg;base64,BBB");
    expect(await b).toBe("data:image/jpeg;base64,BBB");
  });

  it("shares the job of a path in progress and never makes a done path again", async () => {
    const { cache, reads, renders, rendersReach } = harness();
    const first = cache.request(inCorpus("rotation.pdf"));
    const second = cache.request(inCorpus("rotation.pdf"));
    expect(second).toBe(first);
    expect(cache.cached(inCorpus("rotation.pdf"))).toEqual({ done: false, value: null });
    await rendersReach(1);
    renders[0]!.answer("data:image/jpeg;base64,R");
    await first;
    expect(cache.cached(inCorpus("rotation.pdf"))).toEqual({ done: true, value: "data:image/jpeg;base64,R" });
    expect(await cache.request(inCorpus("rotation.pdf"))).toBe("data:image/jpeg;base64,R");
    expect(reads).toHaveLength(1);
  });

  it("remembers failures as done without a thumbnail and keeps the queue going", async () => {
    const { cache, renders, rendersReach } = harness();
    const missing = cache.request(inCorpus("no-such-file.pdf"));
    const broken = cache.request(inCorpus("zero_bytes.pdf"));
    const fine = cache.request(inCorpus("rotation.pdf"));
    expect(await missing).toBeNull();
    await rendersReach(1);
    renders[0]!.fail(new Error("Invalid PDF structure."));
    expect(await broken).toBeNull();
    await rendersReach(2);
    renders[1]!.answer(null);
    expect(await fine).toBeNull();
    expect(cache.cached(inCorpus("no-such-file.pdf"))).toEqual({ done: true, value: null });
    expect(cache.cached(inCorpus("zero_bytes.pdf"))).toEqual({ done: true, value: null });
  });

  it("gives up on a render that never ends and moves on to the next file", async () => {
    const { cache, renders, rendersReach } = harness();
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const stuck = cache.request(inCorpus("tracemonkey.pdf"));
    const next = cache.request(inCorpus("rotation.pdf"));
    await rendersReach(1);
    vi.advanceTimersByTime(THUMBNAIL_WATCHDOG_MS - 1);
    await new Promise((r) => setImmediate(r));
    expect(cache.cached(inCorpus("tracemonkey.pdf")).done).toBe(false);
    vi.advanceTimersByTime(1);
    expect(await stuck).toBeNull();
    await rendersReach(2);
    renders[0]!.answer("data:image/jpeg;base64,LATE");
    renders[1]!.answer("data:image/jpeg;base64,OK");
    expect(await next).toBe("data:image/jpeg;base64,OK");
    expect(cache.cached(inCorpus("tracemonkey.pdf"))).toEqual({ done: true, value: null });
  });
});
