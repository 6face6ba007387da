import { describe, expect, it } from "vitest";
import { tabMove } from "./focus-trap";

describe("tabMove", () => {
  it.each([
    ["nothing to focus, Tab", 0, -1, false, { kind: "stay" }],
    ["nothing to focus, Shift+Tab", 0, -1, true, { kind: "stay" }],
    ["focus elsewhere, Tab", 3, -1, false, { kind: "focus", index: 0 }],
    ["focus elsewhere, Shift+Tab", 3, -1, true, { kind: "focus", index: 2 }],
    ["last element, Tab", 3, 2, false, { kind: "focus", index: 0 }],
    ["first element, Shift+Tab", 3, 0, true, { kind: "focus", index: 2 }],
    ["middle element, Tab", 3, 1, false, { kind: "default" }],
    ["first element, Tab", 3, 0, false, { kind: "default" }],
    ["last element, Shift+Tab", 3, 2, true, { kind: "default" }],
    ["the only element, Tab", 1, 0, false, { kind: "focus", index: 0 }],
    ["the only element, Shift+Tab", 1, 0, true, { kind: "focus", index: 0 }],
  ] as const)("%s", (_, count, index, backwards, move) => {
    expect(tabMove(count, index, backwards)).toEqual(move);
  });
});
