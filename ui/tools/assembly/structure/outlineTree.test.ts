import { describe, expect, test } from "vitest";
import { outlineCount, placeOutline, rootCount, type OutlineItem } from "./outlineTree";

const view = { fit: "Fit", args: [] };
const item = (title: string, page: number | undefined, children: OutlineItem[] = [], open = true): OutlineItem => ({
  title,
  open,
  ...(page === undefined ? {} : { target: { page, view } }),
  children,
});
const shape = (items: readonly OutlineItem[]): unknown[] => items.map((entry) => [entry.title, entry.target?.page ?? null, ...(entry.children.length ? [shape(entry.children)] : [])]);

describe("placing bookmarks on the result's pages", () => {
  // Source pages 0..3; the result holds page 2 then page 0.
  const pageOf = (page: number) => ({ 2: 0, 0: 1 })[page];
  const outline = [
    item("A", 0, [item("A.1", 1, [item("A.1.a", 2)]), item("A.2", 3)]),
    item("Heading", undefined, [item("H.1", 1)]),
    item("Heading with kept child", undefined, [item("K", 2)]),
    item("Lonely heading", undefined),
  ];

  test("moves kept entries, drops the others and lifts their kept children", () => {
    expect(shape(placeOutline(outline, pageOf, false))).toEqual([["A", 1, [["A.1.a", 0]]], ["Heading with kept child", null, [["K", 0]]]]);
  });

  test("entries without a page stay when every page of the source is kept", () => {
    const all = (page: number) => page;
    expect(shape(placeOutline(outline, all, true)).map((entry) => (entry as unknown[])[0])).toEqual(["A", "Heading", "Heading with kept child", "Lonely heading"]);
  });

  test("entries with a web address stay even when pages were left out", () => {
    const web: OutlineItem = { title: "Site", open: true, action: { uri: "https://example.org" }, children: [] };
    expect(placeOutline([web], () => undefined, false)).toEqual([web]);
  });
});

describe("counts", () => {
  test("open items count what shows under them, closed items the negative of what would", () => {
    const tree = item("root", 0, [item("a", 0, [item("a1", 0), item("a2", 0)], false), item("b", 0, [item("b1", 0, [item("b1x", 0)])])]);
    expect(outlineCount(tree)).toBe(2 + 1 + 1);
    expect(outlineCount(tree.children[0])).toBe(-2);
    expect(outlineCount(tree.children[1])).toBe(2);
    expect(outlineCount(item("leaf", 0))).toBeUndefined();
    expect(rootCount([tree, item("next", 0)])).toBe(1 + 4 + 1);
    expect(rootCount([item("closed", 0, [item("x", 0)], false)])).toBe(1);
  });
});
