import { readStored, writeStored } from "../settings/storage";
import { dailyPingCheck, pingAllowed, TELEMETRY_KEY, type PingCheck, type PingDeps } from "./daily-ping";

/** The settings panel's "Share anonymous usage" switch: on unless stored as "off". */
export function readUsageSwitch(storage: PingDeps["storage"]): boolean {
  const stored = readStored(storage, TELEMETRY_KEY);
  return stored.ok ? pingAllowed(stored.value) : true;
}

/**
 * Stores the switch and, when it was turned on, runs the daily check at once (which sends
 * nothing if a ping was attempted in the last day). Gives the check's outcome, or null when
 * the switch was turned off.
 */
export function setUsageSwitch(on: boolean, deps: PingDeps): PingCheck | null {
  writeStored(deps.storage, TELEMETRY_KEY, on ? "on" : "off");
  return on ? dailyPingCheck(deps) : null;
}
