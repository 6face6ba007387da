import { describe, expect, test } from "vitest";
import { canUndo } from "./history";
import { seedOrganise, type OrganiseState } from "./organiseState";
import { moveTileTo, organiseWorkspaceReducer } from "./tileMoves";

const order = (state: OrganiseState) => state.present.map((tile) => tile.pageIndex + 1);

describe("moving a tile to a position", () => {
  test.each([
    ["the last of five dragged to the front", 4, 0, [5, 1, 2, 3, 4]],
    ["the first dragged onto the third", 0, 2, [2, 3, 1, 4, 5]],
    ["a neighbour swap", 1, 2, [1, 3, 2, 4, 5]],
  ])("%s", (_case, from, to, expected) => {
    const moved = moveTileTo(seedOrganise(5), from, to);
    expect(order(moved)).toEqual(expected);
    // However far it travels, one move is one undo step.
    expect(moved.past).toHaveLength(1);
    expect(order(organiseWorkspaceReducer(moved, { type: "undo" }))).toEqual([1, 2, 3, 4, 5]);
  });

  test.each([
    ["onto itself", 2, 2],
    ["from outside the grid", 5, 0],
    ["to outside the grid", 0, -1],
  ])("a move %s changes and records nothing", (_case, from, to) => {
    const seeded = seedOrganise(5);
    expect(moveTileTo(seeded, from, to)).toBe(seeded);
    expect(canUndo(organiseWorkspaceReducer(seeded, { type: "move-to", from, to }))).toBe(false);
  });
});
