import { useOnline } from "../use-online";
import "./account.css";

export const OFFLINE_BADGE = "Offline";
export const OFFLINE_BADGE_TIP = "No internet connection. Cloud tools are unavailable";

/** Shown in the title bar while the platform reports no network. */
export function OfflineBadge() {
  const online = useOnline();
  if (online) return null;
  return (
    <span className="account-offline" title={OFFLINE_BADGE_TIP} role="status">
      {OFFLINE_BADGE}
    </span>
  );
}
