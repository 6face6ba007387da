import { describe, expect, test } from "vitest";
import type { MarkupItem } from "./markupTypes";
import { groupByPage } from "./pageGroups";

const pen = (id: string, page: number): MarkupItem => ({ id, page, kind: "pen", color: "#000000", pts: [{ nx: 0.5, ny: 0.5 }] });

describe("items grouped by page", () => {
  const a = pen("a", 0);
  const b = pen("b", 1);
  const c = pen("c", 0);
  const before = groupByPage([a, b]);

  test.each<[string, MarkupItem[], { kept: number[]; changed: number[]; gone: number[] }]>([
    ["an item added on page 1 leaves page 0's list as it was", [a, b, pen("d", 1)], { kept: [0], changed: [1], gone: [] }],
    ["an item added on page 0 gives page 0 a new list", [a, b, c], { kept: [1], changed: [0], gone: [] }],
    ["the last item of page 1 undone: page 1 has no list, page 0 keeps its own", [a], { kept: [0], changed: [], gone: [1] }],
    ["an item of page 0 replaced (moved or resized) gives a new list", [{ ...a }, b], { kept: [1], changed: [0], gone: [] }],
  ])("%s", (_name, items, expected) => {
    const after = groupByPage(items, before);
    for (const page of expected.kept) expect(after.get(page)).toBe(before.get(page));
    for (const page of expected.changed) expect(after.get(page)).not.toBe(before.get(page));
    for (const page of expected.gone) expect(after.has(page)).toBe(false);
    // Whatever is kept, each page lists exactly its items in list order.
    for (const [page, group] of after) expect(group.map((item) => item.id)).toEqual(items.filter((item) => item.page === page).map((item) => item.id));
  });
});
