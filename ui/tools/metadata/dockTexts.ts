import { hasHiddenContent, hasMetadata, type MetadataReport } from "./metadata";

export const SAVE_FALLBACK = "Could not save metadata.";
export const REMOVE_FALLBACK = "Could not clean this PDF.";
export const SAVED_NOTE = "Metadata saved to the document.";
export const ALL_REMOVED_NOTE = "✓ All metadata removed.";
export const SOME_REMAIN_NOTE = "Removed. Some items remain, try Deep clean.";
export const REMOVE_HINT = "Strip author, dates and hidden info for privacy.";

/** The items a removal could still take away, in the order the dock lists them. */
export function presentItems(report: MetadataReport | null): string[] {
  if (!report) return [];
  const items: [boolean, string][] = [
    [report.created !== undefined, "created date"],
    [report.modified !== undefined, "modified date"],
    [report.hasXmp, "XMP"],
    [report.hasAttachments, "attachments"],
    [report.hasJavaScript, "JavaScript"],
    [report.hasAutoActions, "auto-actions"],
  ];
  return items.filter(([present]) => present).map(([, label]) => label);
}

/** The hint above the removal controls, naming what else the file carries. */
export function removeHint(report: MetadataReport | null): string {
  const items = presentItems(report);
  return items.length === 0 ? REMOVE_HINT : `${REMOVE_HINT} This file also has: ${items.join(", ")}.`;
}

/** What the dock says after a removal, judged by reading the result again. */
export function removalNote(after: MetadataReport): string {
  return hasMetadata(after) || hasHiddenContent(after) ? SOME_REMAIN_NOTE : ALL_REMOVED_NOTE;
}

/** The four fields as the dock shows them after reading: empty where an entry is absent. */
export function fieldsOf(report: MetadataReport): { title: string; author: string; subject: string; keywords: string } {
  return { title: report.title ?? "", author: report.author ?? "", subject: report.subject ?? "", keywords: report.keywords ?? "" };
}

/** A stored date in the user's own time zone and manner of writing dates. */
export function localDateText(date: Date, locale?: string, timeZone?: string): string {
  return date.toLocaleString(locale, { dateStyle: "medium", timeStyle: "short", timeZone });
}
