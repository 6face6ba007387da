/** The slice of Web Storage that preferences use; `localStorage` in the app. */
export interface KeyValueStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
}

export type StoredValue = { ok: true; value: string | null } | { ok: false };

/** Reads one key; a storage that throws (disabled, sandboxed) is reported, not raised. */
export function readStored(storage: KeyValueStorage | null, key: string): StoredValue {
  if (!storage) return { ok: false };
  try {
    return { ok: true, value: storage.getItem(key) };
  } catch {
    return { ok: false };
  }
}

/** Writes one key; gives false when the storage refused it (full, disabled). */
export function writeStored(storage: KeyValueStorage | null, key: string, value: string): boolean {
  if (!storage) return false;
  try {
    storage.setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

/** The web view's local storage, or null where merely touching it throws. */
export function localStorageOrNull(): KeyValueStorage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}
