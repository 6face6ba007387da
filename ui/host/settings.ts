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

/**
 * Lays the given keys over the stored object (shallow: a nested object replaces the stored
 * one) and writes it back. There is no lock: of two merges at once, the later write wins.
 */
export async function mergeSettings(partial: Settings): Promise<void> {
  const current = await readSettings();
  await writeSettings({ ...current, ...partial });
}
