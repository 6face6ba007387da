import { readStored, writeStored, type KeyValueStorage } from "../settings/storage";

export const TELEMETRY_KEY = "ql:telemetry";
export const TELEMETRY_LAST_KEY = "ql:telemetry-last";
export const PING_INTERVAL_MS = 86_400_000;

export interface PingDeps {
  storage: KeyValueStorage | null;
  now(): number;
  /** Asks the host to send the ping (`send_telemetry_ping`); its outcome is never looked at. */
  sendPing(): Promise<unknown> | unknown;
}

export type PingCheck =
  /** The user turned the ping off. */
  | "off"
  /** A ping was attempted less than a day ago, or the stored time lies ahead of the clock. */
  | "not-due"
  /** Local storage could not be read or written; without it neither the switch nor the daily limit can be honoured. */
  | "no-storage"
  | "sent";

/** The ping is on unless it was explicitly turned off. */
export function pingAllowed(stored: string | null): boolean {
  return stored !== "off";
}

/** The last attempt as stored; missing or unreadable text counts as never. */
export function parseLastPing(stored: string | null): number {
  if (stored == null || stored.trim() === "") return 0;
  const value = Number(stored);
  return Number.isFinite(value) ? value : 0;
}

/**
 * Sends the usage ping when it is allowed and a day has passed since the last attempt. The
 * attempt is stored before sending, so a lost ping still counts as the day's.
 */
export function dailyPingCheck(deps: PingDeps): PingCheck {
  const allowed = readStored(deps.storage, TELEMETRY_KEY);
  if (!allowed.ok) return "no-storage";
  if (!pingAllowed(allowed.value)) return "off";

  const last = readStored(deps.storage, TELEMETRY_LAST_KEY);
  if (!last.ok) return "no-storage";
  const now = deps.now();
  if (now - parseLastPing(last.value) < PING_INTERVAL_MS) return "not-due";

  if (!writeStored(deps.storage, TELEMETRY_LAST_KEY, String(now))) return "no-storage";
  try {
    void Promise.resolve(deps.sendPing()).catch(() => undefined);
  } catch {
    // The ping is best effort: nothing is shown and nothing is retried.
  }
  return "sent";
}
