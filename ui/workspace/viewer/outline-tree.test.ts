import { describe, expect, it } from "vitest";
import type { OutlineEntry } from "../../engine";
import { ancestorKeys, currentEntry, flattenOutline, visibleEntries } from "./outline-tree";

const entry = (title: string, page: number | null, children: OutlineEntry[] = []): OutlineEntry => ({ title, page, url: null, children });

const outline = [
  entry("Cover", 0),
  entry("Chapter 1", 2, [entry("1.1", 2), entry("1.2", 5, [entry("1.2.1", 6)])]),
  entry("Web page", null),
  entry("Chapter 2", 9, [entry("2.1", 11)]),
  // Written out of order: an appendix listed before the index that leads further.
  entry("Appendix", 20),
  entry("Index", 15),
];
const flat = flattenOutline(outline);

describe("flattenOutline", () => {
  it("lists parents before children, in reading order, with their depth", () => {
    expect(flat.map((item) => [item.key, item.entry.title, item.depth])).toEqual([
      ["0", "Cover", 0],
      ["1", "Chapter 1", 0],
      ["1/0", "1.1", 1],
      ["1/1", "1.2", 1],
      ["1/1/0", "1.2.1", 2],
      ["2", "Web page", 0],
      ["3", "Chapter 2", 0],
      ["3/0", "2.1", 1],
      ["4", "Appendix", 0],
      ["5", "Index", 0],
    ]);
  });
});

describe("currentEntry", () => {
  const cases: [number, string | null][] = [
    [0, "0"],
    [1, "0"],
    // Chapter 1 and its first section start on the same page: the section is more precise.
    [2, "1/0"],
    [4, "1/0"],
    [5, "1/1"],
    [8, "1/1/0"],
    [9, "3"],
    [14, "3/0"],
    [15, "5"],
    [19, "5"],
    [25, "4"],
  ];
  it.each(cases)("page %i is in %s", (page, key) => {
    expect(currentEntry(flat, page)).toBe(key);
  });

  it("gives nothing before the first entry's page or without pages", () => {
    expect(currentEntry(flattenOutline([entry("Late", 3)]), 1)).toBeNull();
    expect(currentEntry(flattenOutline([entry("Nowhere", null)]), 1)).toBeNull();
  });
});

describe("visibleEntries", () => {
  it("shows children only under expanded parents, all the way up", () => {
    const shown = (keys: string[]) => visibleEntries(flat, new Set(keys)).map((item) => item.key);
    expect(shown([])).toEqual(["0", "1", "2", "3", "4", "5"]);
    expect(shown(["1"])).toEqual(["0", "1", "1/0", "1/1", "2", "3", "4", "5"]);
    expect(shown(["1/1"])).toEqual(["0", "1", "2", "3", "4", "5"]);
    expect(shown(["1", "1/1"])).toContain("1/1/0");
  });

  it("names the parents of an entry outermost first", () => {
    expect(ancestorKeys("1/1/0")).toEqual(["1", "1/1"]);
    expect(ancestorKeys("4")).toEqual([]);
  });
});
