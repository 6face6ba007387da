import type { KeyValueStorage } from "./storage";

/** An in-memory Web Storage; `broken` makes every access throw, as a disabled storage does. */
export function memoryStorage(initial: Record<string, string> = {}, broken: { read?: boolean; write?: boolean } = {}) {
  const data = new Map(Object.entries(initial));
  const storage: KeyValueStorage = {
    getItem(key) {
      if (broken.read) throw new DOMException("The operation is insecure.", "SecurityError");
      return data.get(key) ?? null;
    },
    setItem(key, value) {
      if (broken.write) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      data.set(key, String(value));
    },
  };
  return { storage, data };
}
