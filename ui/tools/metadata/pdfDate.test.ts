import { describe, expect, test } from "vitest";
import { formatPdfDate, parsePdfDate } from "./pdfDate";

describe("PDF dates", () => {
  test.each([
    ["D:20240131154502Z", "2024-01-31T15:45:02.000Z"],
    ["D:20240131154502+01'00'", "2024-01-31T14:45:02.000Z"],
    ["D:20240131154502-05'30'", "2024-01-31T21:15:02.000Z"],
    ["D:20240131154502+01'00", "2024-01-31T14:45:02.000Z"],
    ["D:20240131154502Z00'00'", "2024-01-31T15:45:02.000Z"],
    ["D:2024", "2024-01-01T00:00:00.000Z"],
    ["D:202402291200", "2024-02-29T12:00:00.000Z"],
    ["20240131154502", "2024-01-31T15:45:02.000Z"],
    ["  D:20240131154502Z ", "2024-01-31T15:45:02.000Z"],
  ])("%s is %s", (text, iso) => {
    expect(parsePdfDate(text)?.toISOString()).toBe(iso);
  });

  test.each([
    "",
    "D:",
    "yesterday",
    "D:20241301000000Z", // month 13
    "D:20230229000000Z", // not a leap year
    "D:20240131250000Z",
    "D:20240131156000Z",
    "D:20240131154561Z",
    "D:20240131154502+25'00'",
    "D:20240131154502X",
    "D:2024013115450",
    "D:20240131154502Zgarbage",
  ])("%j is not a date", (text) => {
    expect(parsePdfDate(text)).toBeUndefined();
  });

  test.each([
    [new Date("2024-01-31T15:45:02.678Z"), "D:20240131154502Z"],
    [new Date("0999-12-31T23:59:59Z"), "D:09991231235959Z"],
  ])("%s is written in UTC as %s", (date, text) => {
    expect(formatPdfDate(date)).toBe(text);
    expect(parsePdfDate(text)?.getTime()).toBe(Math.floor(date.getTime() / 1000) * 1000);
  });
});
