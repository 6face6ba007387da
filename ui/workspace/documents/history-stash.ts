// Where history steps go when they leave the interface's memory: opaque ids for their bytes.
// In the app the host keeps them in private files (ui/host/history.ts); without a host (unit
// tests) they stay in a map.

export interface HistoryStash {
  /** Keeps a copy of the bytes; gives the id to ask for them. */
  put(bytes: Uint8Array): Promise<string>;
  /** The bytes kept under `id`. */
  get(id: string): Promise<Uint8Array>;
  /** Forgets `id` and its bytes. */
  drop(id: string): Promise<void>;
}

/** A stash in this process's memory, with the host's semantics: unknown ids are refused. */
export function memoryHistoryStash(): HistoryStash & { readonly size: number } {
  const kept = new Map<string, Uint8Array>();
  let next = 0;
  return {
    get size() {
      return kept.size;
    },
    async put(bytes) {
      const id = `m${next++}`;
      // Contents are never changed in place, so the array itself can be kept.
      kept.set(id, bytes);
      return id;
    },
    async get(id) {
      const bytes = kept.get(id);
      if (!bytes) throw new Error(`No earlier version has the id ${JSON.stringify(id)}.`);
      return bytes;
    },
    async drop(id) {
      if (!kept.delete(id)) throw new Error(`No earlier version has the id ${JSON.stringify(id)}.`);
    },
  };
}
