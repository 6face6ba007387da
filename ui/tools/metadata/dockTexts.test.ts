import { describe, expect, test } from "vitest";
import { localDateText, presentItems, removalNote, removeHint } from "./dockTexts";
import type { MetadataReport } from "./metadata";

const EMPTY: MetadataReport = { hasXmp: false, hasAttachments: false, hasJavaScript: false, hasAutoActions: false };
const when = new Date("2024-01-31T23:30:00Z");

describe("the removal hint", () => {
  test.each<[string, MetadataReport | null, string]>([
    ["no report", null, "Strip author, dates and hidden info for privacy."],
    ["nothing present", { ...EMPTY, title: "T" }, "Strip author, dates and hidden info for privacy."],
    [
      "title, author, XMP and an embedded file",
      { ...EMPTY, title: "T", author: "A", hasXmp: true, hasAttachments: true },
      "Strip author, dates and hidden info for privacy. This file also has: XMP, attachments.",
    ],
    [
      "everything, in the dock's order",
      { hasAutoActions: true, hasJavaScript: true, hasAttachments: true, hasXmp: true, modified: when, created: when },
      "Strip author, dates and hidden info for privacy. This file also has: created date, modified date, XMP, attachments, JavaScript, auto-actions.",
    ],
  ])("%s", (_, report, hint) => {
    expect(removeHint(report)).toBe(hint);
  });

  test("an unread file lists nothing", () => {
    expect(presentItems(null)).toEqual([]);
  });
});

describe("the note after a removal", () => {
  test.each<[string, MetadataReport, string]>([
    ["nothing left", EMPTY, "✓ All metadata removed."],
    ["a producer written back", { ...EMPTY, producer: "P" }, "Removed. Some items remain, try Deep clean."],
    ["a date left", { ...EMPTY, modified: when }, "Removed. Some items remain, try Deep clean."],
    ["document JavaScript left", { ...EMPTY, hasJavaScript: true }, "Removed. Some items remain, try Deep clean."],
    ["XMP left", { ...EMPTY, hasXmp: true }, "Removed. Some items remain, try Deep clean."],
  ])("%s", (_, after, note) => {
    expect(removalNote(after)).toBe(note);
  });
});

test.each([
  ["Europe/Berlin", "Feb 1, 2024, 12:30 AM"],
  ["America/New_York", "Jan 31, 2024, 6:30 PM"],
])("a stored UTC date shows in local time (%s)", (zone, text) => {
  expect(localDateText(when, "en-US", zone).replace(/\u202f/g, " ")).toBe(text);
});
