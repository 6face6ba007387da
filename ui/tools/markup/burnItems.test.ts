import { describe, expect, test } from "vitest";
import { toBurnItems } from "./burnItems";
import type { MarkupItem } from "./markupTypes";

/** Numbers to nine places, so sums like 0.4 + 0.02 / 2 compare as written. */
function rounded(value: unknown): unknown {
  return JSON.parse(JSON.stringify(value ?? null, (_key, entry) => (typeof entry === "number" ? Number(entry.toFixed(9)) : entry))) ?? undefined;
}

describe("items to burn instructions", () => {
  const heights = (page: number) => (page === 0 ? 792 : undefined);

  test.each<[string, MarkupItem, unknown]>([
    [
      "a text keeps its place, words, size, colour and family",
      { id: "m1", page: 0, kind: "text", nx: 0.1, ny: 0.2, text: "Hi", color: "#e03131", size: 18, family: "times" },
      { id: "m1", page: 0, kind: "text", nx: 0.1, ny: 0.2, text: "Hi", size: 18, color: "#e03131", family: "times" },
    ],
    ["a blank text is skipped", { id: "m1", page: 0, kind: "text", nx: 0, ny: 0, text: " \t ", color: "#000000", size: 14, family: "helvetica" }, undefined],
    [
      "a pen stroke is drawn 2.2 points wide",
      { id: "m1", page: 0, kind: "pen", color: "#1971c2", pts: [{ nx: 0.1, ny: 0.1 }, { nx: 0.2, ny: 0.3 }] },
      { id: "m1", page: 0, kind: "draw", color: "#1971c2", size: 2.2, points: [{ nx: 0.1, ny: 0.1 }, { nx: 0.2, ny: 0.3 }] },
    ],
    [
      "a highlight of height 0.02 on a 792-point page is a band 15.84 points thick through its middle",
      { id: "m1", page: 0, kind: "highlight", nx: 0.1, ny: 0.4, nw: 0.5, nh: 0.02, color: "#ffd43b" },
      { id: "m1", page: 0, kind: "highlight", color: "#ffd43b", size: 15.84, points: [{ nx: 0.1, ny: 0.41 }, { nx: 0.6, ny: 0.41 }] },
    ],
    [
      "a highlight on a page without metrics is sized for 800 points",
      { id: "m1", page: 3, kind: "highlight", nx: 0, ny: 0, nw: 0.5, nh: 0.01, color: "#ffd43b" },
      { id: "m1", page: 3, kind: "highlight", color: "#ffd43b", size: 8, points: [{ nx: 0, ny: 0.005 }, { nx: 0.5, ny: 0.005 }] },
    ],
    [
      "a signature keeps its rectangle and picture",
      { id: "m1", page: 0, kind: "image", nx: 0.1, ny: 0.2, nw: 0.26, nh: 0.08, dataUrl: "data:image/png;base64,AA" },
      { id: "m1", page: 0, kind: "image", nx: 0.1, ny: 0.2, nw: 0.26, nh: 0.08, dataUrl: "data:image/png;base64,AA" },
    ],
    ["a redaction box is left to the redaction step", { id: "m1", page: 0, kind: "box", nx: 0, ny: 0, nw: 0.5, nh: 0.5 }, undefined],
  ])("%s", (_name, item, expected) => {
    expect(rounded(toBurnItems([item], heights)[0])).toEqual(expected);
  });

  test("the list order is kept", () => {
    const items: MarkupItem[] = [
      { id: "m3", page: 1, kind: "pen", color: "#000000", pts: [] },
      { id: "m1", page: 0, kind: "pen", color: "#000000", pts: [] },
    ];
    expect(toBurnItems(items, heights).map((item) => item.id)).toEqual(["m3", "m1"]);
  });
});
