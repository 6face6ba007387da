/**
 * A map limited by the bytes its values take, forgetting the least recently used entries first.
 * Drawn pages are large (a page drawn 1200 pixels wide holds about 7 MB of pixels); keeping every
 * page ever drawn made a long document's memory grow without end.
 */
export interface ByteLru<V> {
  /** The value under the key, marked as just used; undefined when not held. */
  get(key: string): V | undefined;
  /** The value without marking it as used. */
  peek(key: string): V | undefined;
  has(key: string): boolean;
  /**
   * Holds the value, taking `bytes` of the budget; older entries are forgotten until it fits.
   * A value larger than the whole budget is not held (and is released at once); gives whether it is held.
   */
  set(key: string, value: V, bytes: number): boolean;
  delete(key: string): void;
  clear(): void;
  /** Bytes held now; never above the budget. */
  readonly bytes: number;
  readonly size: number;
  readonly budget: number;
}

interface Entry<V> {
  value: V;
  bytes: number;
}

/**
 * `release` is called for every value the map lets go of (evicted, replaced, deleted or
 * cleared), so its owner can give the memory back at once instead of waiting for collection.
 */
export function createByteLru<V>(budget: number, release: (value: V, key: string) => void = () => undefined): ByteLru<V> {
  // A Map iterates in insertion order: re-inserting on use keeps the least recent first.
  const entries = new Map<string, Entry<V>>();
  let held = 0;

  const drop = (key: string, entry: Entry<V>) => {
    entries.delete(key);
    held -= entry.bytes;
    release(entry.value, key);
  };

  return {
    get(key) {
      const entry = entries.get(key);
      if (!entry) return undefined;
      entries.delete(key);
      entries.set(key, entry);
      return entry.value;
    },
    peek: (key) => entries.get(key)?.value,
    has: (key) => entries.has(key),
    set(key, value, bytes) {
      const size = Math.max(0, bytes);
      const old = entries.get(key);
      if (old) {
        entries.delete(key);
        held -= old.bytes;
        if (old.value !== value) release(old.value, key);
      }
      if (size > budget) {
        release(value, key);
        return false;
      }
      for (const [oldest, entry] of entries) {
        if (held + size <= budget) break;
        drop(oldest, entry);
      }
      entries.set(key, { value, bytes: size });
      held += size;
      return true;
    },
    delete(key) {
      const entry = entries.get(key);
      if (entry) drop(key, entry);
    },
    clear() {
      for (const [key, entry] of [...entries]) drop(key, entry);
    },
    get bytes() {
      return held;
    },
    get size() {
      return entries.size;
    },
    budget,
  };
}
