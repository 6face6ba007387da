import { describe, expect, it } from "vitest";
import { CATALOGUE, CATEGORIES, verbOf } from "./tools";
import { findTool, isKnownTool, toolsInCategory } from "./lookup";
import { isOneClickTool, toolMode, type ToolMode } from "./modes";
import { ownTab, railGroups, tabAfterStart, type CategoryTab } from "./category-tabs";
import { formatSize } from "./format-size";
import { iconLetters } from "./icon-letters";

describe("catalogue rows", () => {
  it("holds 37 tools with unique ids, each in a known category", () => {
    expect(CATALOGUE).toHaveLength(37);
    expect(new Set(CATALOGUE.map((t) => t.id)).size).toBe(37);
    for (const tool of CATALOGUE) expect(CATEGORIES).toContain(tool.category);
  });

  it("counts the tools of each category", () => {
    const counts = Object.fromEntries(CATEGORIES.map((c) => [c, toolsInCategory(c).length]));
    expect(counts).toEqual({ Organize: 8, Create: 2, Read: 3, Convert: 10, Optimize: 1, "Edit & sign": 9, Secure: 4 });
  });

  it("keeps the typographic apostrophe in the form filler's blurb", () => {
    expect(findTool("fill-form")?.blurb).toBe("Complete a PDF form’s interactive fields.");
  });

  it.each([
    ["word-to-pdf", { kind: "sync", endpoint: "/convert/office-to-pdf", outExt: "pdf" }, "Run"],
    ["pdf-to-jpg", { kind: "queued", job: "pdf-to-jpg", outExt: "zip" }, "Export as JPG"],
    ["ocr-pdf", { kind: "queued", job: "ocr-pdf", outExt: "pdf" }, "Make searchable"],
    ["unlock-pdf", { kind: "sync", endpoint: "/convert/unlock", outExt: "pdf" }, "Unlock"],
  ])("routes %s to the conversion service", (id, route, verb) => {
    const tool = findTool(id)!;
    expect(tool.engine).toBe("server");
    expect(tool.server).toEqual(route);
    expect(verbOf(tool)).toBe(verb);
  });

  it("gives ask-pdf no conversion route although it runs on the service", () => {
    const tool = findTool("ask-pdf")!;
    expect(tool.engine).toBe("server");
    expect(tool.server).toBeUndefined();
  });

  it("cannot be changed at run time", () => {
    const tool = findTool("merge-pdf")!;
    expect(() => {
      (tool as { name: string }).name = "Other";
    }).toThrow(TypeError);
    expect(() => (CATALOGUE as unknown as unknown[]).push({})).toThrow(TypeError);
  });
});

describe("lookup", () => {
  it.each([
    ["merge-pdf", "merge-pdf"],
    ["edit-text", "edit-pdf"],
    ["Merge-PDF", undefined],
    ["", undefined],
    ["constructor", undefined],
    ["toString", undefined],
  ])("%j finds %j", (id, expected) => {
    expect(findTool(id)?.id).toBe(expected);
    expect(isKnownTool(id)).toBe(expected !== undefined);
  });
});

describe("tool modes", () => {
  it.each<[string, ToolMode]>([
    ["images-to-pdf", "create"],
    ["batch", "create"],
    ["word-to-pdf", "create"], // a server tool, but making documents wins
    ["ask-pdf", "convert"],
    ["protect-pdf", "convert"],
    ["unlock-pdf", "convert"],
    ["rotate-pdf", "transform"],
    ["merge-pdf", "transform"],
    ["organize-pdf", "editor"],
    ["edit-pdf", "editor"],
    ["edit-text", "editor"],
    ["redact-pdf", "editor"],
    ["read-aloud", "transform"], // no rule names it: the remaining tools are "transform"
    ["reflow", "transform"],
    ["fill-form", "transform"],
  ])("%s is %s", (id, mode) => {
    expect(toolMode(id)).toBe(mode);
  });

  it("sorts every catalogue tool into exactly the expected groups", () => {
    const byMode: Record<string, number> = {};
    for (const tool of CATALOGUE) byMode[toolMode(tool.id)] = (byMode[toolMode(tool.id)] ?? 0) + 1;
    expect(byMode).toEqual({ create: 6, convert: 10, transform: 17, editor: 4 });
  });

  it("knows the one-click tools", () => {
    expect(CATALOGUE.filter((t) => isOneClickTool(t.id)).map((t) => t.id)).toEqual([
      "reverse-pages",
      "page-numbers",
      "flatten-pdf",
    ]);
  });
});

describe("category tabs and rail", () => {
  const ids = (tab: CategoryTab) => railGroups(tab).flatMap((g) => g.tools.map((t) => t.id));

  it("lists Organize's tools without batch, then compress-pdf", () => {
    expect(ids("Organize")).toEqual([
      "merge-pdf",
      "split-pdf",
      "organize-pdf",
      "rotate-pdf",
      "extract-pages",
      "delete-pages",
      "reverse-pages",
      "compress-pdf",
    ]);
  });

  it("lists the conversions from PDF and OCR under Convert, not the office conversions", () => {
    expect(ids("Convert")).toEqual([
      "pdf-to-word",
      "pdf-to-excel",
      "pdf-to-powerpoint",
      "pdf-to-text",
      "pdf-to-jpg",
      "pdf-to-png",
      "ocr-pdf",
    ]);
  });

  it("groups All tools by category and leaves out the empty Create group", () => {
    const groups = railGroups("All tools");
    expect(groups.map((g) => g.heading)).toEqual(["Organize", "Read", "Convert", "Optimize", "Edit & sign", "Secure"]);
    expect(groups.flatMap((g) => g.tools)).toHaveLength(31);
  });

  it("shows one group without heading under any other tab", () => {
    const groups = railGroups("Secure");
    expect(groups).toHaveLength(1);
    expect(groups[0]!.heading).toBeNull();
    expect(ids("Secure")).toEqual(["redact-pdf", "remove-metadata", "protect-pdf", "unlock-pdf"]);
  });

  it.each<[string, CategoryTab]>([
    ["compress-pdf", "Organize"],
    ["merge-pdf", "Organize"],
    ["ask-pdf", "Read"],
    ["sign-pdf", "Edit & sign"],
    ["edit-text", "Edit & sign"],
    ["images-to-pdf", "All tools"],
    ["no-such-tool", "All tools"],
  ])("%s belongs to the tab %s", (id, tab) => {
    expect(ownTab(id)).toBe(tab);
  });

  it("moves to the tool's tab unless All tools is selected", () => {
    expect(tabAfterStart("Edit & sign", "compress-pdf")).toBe("Organize");
    expect(tabAfterStart("All tools", "compress-pdf")).toBe("All tools");
  });
});

describe("formatSize", () => {
  it.each([
    [0, "0 B"],
    [1023, "1023 B"],
    [1024, "1 KB"],
    [1536, "2 KB"],
    [1024 * 1024 - 1, "1024 KB"],
    [1024 * 1024, "1.0 MB"],
    [1_572_864, "1.5 MB"],
    [-5, "0 B"],
    [Number.NaN, "0 B"],
  ])("shows %d bytes as %s", (bytes, text) => {
    expect(formatSize(bytes)).toBe(text);
  });
});

describe("iconLetters", () => {
  it.each([
    ["word-to-pdf", { text: "W", fontSize: 9.5 }],
    ["pdf-to-powerpoint", { text: "P", fontSize: 9.5 }],
    ["pdf-to-png", { text: "PNG", fontSize: 6 }],
    ["merge-pdf", null],
  ])("%s", (id, letters) => {
    expect(iconLetters(id)).toEqual(letters);
  });
});
