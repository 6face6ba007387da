import { sendTelemetryPing } from "../../host";
import { localStorageOrNull } from "../settings/storage";
import { dailyPingCheck } from "./daily-ping";

/** The daily usage-ping check at start: sends at most one ping a day, and none when switched off. */
export function startUsagePing(): void {
  dailyPingCheck({ storage: localStorageOrNull(), now: () => Date.now(), sendPing: sendTelemetryPing });
}
