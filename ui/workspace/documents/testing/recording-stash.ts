// A history stash that behaves like the host's: it copies what it keeps (so bytes read back are
// never the caller's array), refuses unknown ids, and can be told to fail or to hold its puts.
import type { HistoryStash } from "../history-stash";

export interface RecordingStash extends HistoryStash {
  /** Ids kept now. */
  readonly ids: () => string[];
  readonly puts: number[];
  readonly gets: string[];
  readonly drops: string[];
  failPuts: boolean;
  failGets: boolean;
  /** While set, puts wait until `release()` is called. */
  holdPuts: boolean;
  release(): void;
}

export function recordingStash(): RecordingStash {
  const kept = new Map<string, Uint8Array>();
  let next = 0;
  let waiting: (() => void)[] = [];
  const stash: RecordingStash = {
    ids: () => [...kept.keys()],
    puts: [],
    gets: [],
    drops: [],
    failPuts: false,
    failGets: false,
    holdPuts: false,
    release() {
      const go = waiting;
      waiting = [];
      for (const resume of go) resume();
    },
    async put(bytes) {
      stash.puts.push(bytes.length);
      if (stash.holdPuts) await new Promise<void>((resume) => waiting.push(resume));
      if (stash.failPuts) throw "Could not keep an earlier version of the document.";
      const id = `v${next++}`;
      kept.set(id, bytes.slice());
      return id;
    },
    async get(id) {
      stash.gets.push(id);
      const bytes = kept.get(id);
      if (!bytes || stash.failGets) throw "Could not read an earlier version of the document.";
      return bytes.slice();
    },
    async drop(id) {
      stash.drops.push(id);
      if (!kept.delete(id)) throw "That earlier version of the document is gone.";
    },
  };
  return stash;
}
