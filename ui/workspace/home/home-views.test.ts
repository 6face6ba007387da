import { describe, expect, it } from "vitest";
import { emptyFilesText, filesForView } from "./file-list";
import { folderHint, formatOpenedDate } from "./formats";
import { quickTools } from "./tool-recents";
import { toolSections, type ToolFilter } from "./tool-search";
import type { RecentFile } from "./recent-files";

describe("quick tools", () => {
  it.each([
    [[], ["Merge PDF", "Fill & sign"]],
    [["crop-pdf"], ["Crop PDF", "Merge PDF"]],
    [["merge-pdf"], ["Merge PDF", "Fill & sign"]],
    [["gone-tool", "edit-text", "edit-pdf"], ["Edit PDF", "Merge PDF"]],
    [["ocr-pdf", "crop-pdf", "batch"], ["OCR PDF", "Crop PDF"]],
  ])("recents %j offer %j", (recents, expected) => {
    expect(quickTools(recents).map((t) => t.name)).toEqual(expected);
  });
});

describe("file lists", () => {
  const loaded: RecentFile[] = [
    { path: "/docs/Report.pdf", name: "Report.pdf", size: 1, openedAt: 1 },
    { path: "/docs/Invoice.pdf", name: "Invoice.pdf", size: 1, openedAt: 1, starred: true },
  ];

  it("trims the file search and ignores case", () => {
    expect(filesForView(loaded, "Recent", " rep ").map((f) => f.name)).toEqual(["Report.pdf"]);
    expect(filesForView(loaded, "Recent", "")).toHaveLength(2);
    expect(filesForView(loaded, "Starred", "").map((f) => f.name)).toEqual(["Invoice.pdf"]);
  });

  it.each([
    ["Starred", "x", "Star a file in Recent to keep it here."],
    ["Recent", "x", "No recent file matches that."],
    ["Recent", "  ", "Open a PDF and it will be waiting here next time."],
  ] as const)("an empty %s view with search %j says %j", (view, search, text) => {
    expect(emptyFilesText(view, search)).toBe(text);
  });
});

describe("All tools view", () => {
  const ids = (search: string, filter: ToolFilter = "All") =>
    toolSections(search, filter).flatMap((s) => s.tools.map((t) => t.id));

  it("uses the search untrimmed: page with spaces around it needs a word page", () => {
    // "Split into several PDFs by range, size or page." ends the word with a full stop.
    expect(ids("page")).toContain("split-pdf");
    expect(ids(" page ")).not.toContain("split-pdf");
    expect(ids(" page ")).toEqual(["rotate-pdf", "reverse-pages", "ask-pdf", "pdf-to-jpg", "pdf-to-png", "page-numbers", "flatten-pdf"]);
  });

  it("matches the blurb as well as the name, in any case", () => {
    expect(ids("AES-256")).toEqual(["protect-pdf"]);
    expect(ids("merge pdf combine")).toEqual(["merge-pdf"]);
  });

  it("lists every category, Create included, in order, and drops empty ones", () => {
    expect(toolSections("", "All").map((s) => s.category)).toEqual([
      "Organize",
      "Create",
      "Read",
      "Convert",
      "Optimize",
      "Edit & sign",
      "Secure",
    ]);
    expect(toolSections("", "Sign-in").map((s) => s.category)).toEqual(["Read", "Convert", "Secure"]);
  });

  it.each([
    ["All", 37],
    ["Free", 24],
    ["Sign-in", 13],
  ] as const)("filter %s passes %d tools", (filter, count) => {
    expect(ids("", filter)).toHaveLength(count);
  });
});

describe("formats", () => {
  const at = (y: number, m: number, d: number, h = 0, min = 0) => new Date(y, m - 1, d, h, min).getTime();
  const now = at(2025, 3, 10, 0, 1);

  it.each([
    ["a minute after midnight today", "Today, 00:00", at(2025, 3, 10, 0, 0)],
    ["23:59 yesterday", "Yesterday", at(2025, 3, 9, 23, 59)],
    ["the start of yesterday", "Yesterday", at(2025, 3, 9, 0, 0)],
    ["two days ago", "8 Mar", at(2025, 3, 8, 23, 59)],
    ["a year ago", "10 Mar", at(2024, 3, 10, 12, 0)],
  ])("%s shows %j", (_, text, openedAt) => {
    expect(formatOpenedDate(openedAt, now, "en-GB")).toBe(text);
  });

  it("shows yesterday across the first of the month", () => {
    expect(formatOpenedDate(at(2025, 2, 28, 18, 0), at(2025, 3, 1, 8, 0), "en-GB")).toBe("Yesterday");
  });

  it.each([
    ["/home/ana/Documents/Invoices/March.pdf", "Documents · Invoices"],
    ["C:\\Users\\ana\\Desktop\\a.pdf", "ana · Desktop"],
    ["/tmp//a.pdf", "tmp"],
    ["/a.pdf", ""],
    ["a.pdf", ""],
    ["/srv/Archiv \u0000c4rger/Kunden/a.pdf", "Archiv \uFFFDrger · Kunden"],
  ])("folder hint of %s is %j", (path, hint) => {
    expect(folderHint(path)).toBe(hint);
  });
});
