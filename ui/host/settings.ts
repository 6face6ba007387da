// The settings file: one JSON object that the interface owns and the host stores whole.
import { hostTransport } from "./transport";

export type Settings = Record<string, unknown>;

/** The stored object; an empty one when the file is missing, unreadable or not an object. */
export async function readSettings(): Promise<Settings> {
  try {
    const text = await hostTransport().invoke("config_get");
    if (typeof text !== "string") return {};
    const parsed: unknown = JSON.parse(text);
    return typeof parsed === "object" && parsed !== null && !Array.isArray(parsed) ? (parsed as Settings) : {};
  } catch {
    return {};
  }
}

export async function writeSettings(settings: Settings): Promise<void> {
  await hostTransport().invoke("config_set", { data: JSON.stringify(settings) });
}

// Changes run one after another: two read-change-write sequences at once would otherwise both
// read the same object and the later write would drop the earlier change.
let changes: Promise<unknown> = Promise.resolve();

/**
 * Reads the stored object, lets `change` make the new one and writes it back, after every
 * change asked for earlier has finished. A failed change fails its caller only.
 */
export function updateSettings(change: (current: Settings) => Settings): Promise<void> {
  const run = changes.then(async () => {
    await writeSettings(change(await readSettings()));
  });
  changes = run.catch(() => undefined);
  return run;
}

/** Lays the given keys over the stored object (shallow: a nested object replaces the stored one). */
export function mergeSettings(partial: Settings): Promise<void> {
  return updateSettings((current) => ({ ...current, ...partial }));
}
