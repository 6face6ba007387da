/** How the home screen writes dates and folders. */
import { displayPath } from "../../host";

const sameDay = (a: Date, b: Date) =>
  a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate();

/**
 * "Today, 09:41", "Yesterday", or day and short month ("3 Mar" or "Mar 3", by locale). Days
 * are calendar days in local time, so 23:59 yesterday is "Yesterday" even a minute later.
 */
export function formatOpenedDate(openedAt: number, now: number = Date.now(), locale?: string): string {
  const opened = new Date(openedAt);
  if (Number.isNaN(opened.getTime())) return "";
  const today = new Date(now);
  if (sameDay(opened, today)) {
    return `Today, ${opened.toLocaleTimeString(locale, { hour: "2-digit", minute: "2-digit" })}`;
  }
  // Stepping the calendar date (not subtracting 24 hours) stays right across daylight-saving changes.
  const yesterday = new Date(today.getFullYear(), today.getMonth(), today.getDate() - 1);
  if (sameDay(opened, yesterday)) return "Yesterday";
  return opened.toLocaleDateString(locale, { day: "numeric", month: "short" });
}

/** The two folders above a file, as "Documents · Invoices"; empty for a file at the root. */
export function folderHint(path: string): string {
  const parts = displayPath(path).split(/[/\\]/).filter((part) => part !== "");
  parts.pop();
  return parts.slice(-2).join(" · ");
}
