// When the update bar checks, and when "Later" keeps an offer hidden.

export const FIRST_CHECK_DELAY_MS = 2000;
export const CHECK_INTERVAL_MS = 21_600_000;
export const FOCUS_CHECK_AFTER_MS = 1_800_000;
export const SNOOZE_MS = 86_400_000;

/** What "Later" remembers, in memory only: a restart forgets it. */
export interface Snooze {
  version: string;
  at: number;
}

/** A focused window checks again only once 30 minutes have passed since the last check began. */
export function focusCheckDue(lastCheckStartedAt: number | null, now: number): boolean {
  return lastCheckStartedAt === null || now - lastCheckStartedAt >= FOCUS_CHECK_AFTER_MS;
}

/** Snoozed: "Later" named this very version less than 24 hours ago. A newer version shows at once. */
export function isSnoozed(snooze: Snooze | null, version: string, now: number): boolean {
  return snooze !== null && snooze.version === version && now - snooze.at < SNOOZE_MS;
}
