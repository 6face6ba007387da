import { describe, expect, test } from "vitest";
import { canRedo, canUndo, UNDO_LIMIT } from "./history";
import { organiseChanged, organisePlan, organiseReducer, seedOrganise, type OrganiseAction, type OrganiseState } from "./organiseState";

const run = (state: OrganiseState, ...actions: OrganiseAction[]) => actions.reduce(organiseReducer, state);
const order = (state: OrganiseState) => state.present.map((tile) => tile.pageIndex + 1);

describe("organise workspace state", () => {
  test("seeding makes one unturned tile per page with empty histories", () => {
    const state = seedOrganise(3);
    expect(state.present).toEqual([
      { id: "p0", pageIndex: 0, rotation: 0 },
      { id: "p1", pageIndex: 1, rotation: 0 },
      { id: "p2", pageIndex: 2, rotation: 0 },
    ]);
    expect(canUndo(state) || canRedo(state)).toBe(false);
    expect(organiseChanged(state.present, 3)).toBe(false);
  });

  test("four steps left bring the last of five pages to the front", () => {
    const moves: OrganiseAction[] = [4, 3, 2, 1].map((position) => ({ type: "move", position, delta: -1 }));
    const state = run(seedOrganise(5), ...moves);
    expect(order(state)).toEqual([5, 1, 2, 3, 4]);
    expect(organisePlan(state.present).map((entry) => entry.pageIndex)).toEqual([4, 0, 1, 2, 3]);
  });

  test("moves past either end change nothing and are not recorded", () => {
    const state = run(seedOrganise(3), { type: "move", position: 0, delta: -1 }, { type: "move", position: 2, delta: 1 });
    expect(order(state)).toEqual([1, 2, 3]);
    expect(canUndo(state)).toBe(false);
  });

  test("four turns bring a tile back to 0 and the workspace counts as unchanged again", () => {
    const turn: OrganiseAction = { type: "rotate", position: 1 };
    const turned = run(seedOrganise(3), turn);
    expect(turned.present[1].rotation).toBe(90);
    expect(organiseChanged(turned.present, 3)).toBe(true);
    const back = run(turned, turn, turn, turn);
    expect(back.present[1].rotation).toBe(0);
    expect(organiseChanged(back.present, 3)).toBe(false);
    expect(back.past).toHaveLength(4);
  });

  test("deleting two of five keeps three; undo brings back the last deleted tile, redo removes it again", () => {
    const deleted = run(seedOrganise(5), { type: "delete", position: 1 }, { type: "delete", position: 3 });
    expect(order(deleted)).toEqual([1, 3, 4]);
    expect(organiseChanged(deleted.present, 5)).toBe(true);
    const undone = run(deleted, { type: "undo" });
    expect(order(undone)).toEqual([1, 3, 4, 5]);
    expect(order(run(undone, { type: "redo" }))).toEqual([1, 3, 4]);
  });

  test("a new change after an undo empties the redo list", () => {
    const state = run(seedOrganise(3), { type: "delete", position: 0 }, { type: "undo" }, { type: "rotate", position: 0 });
    expect(canRedo(state)).toBe(false);
  });

  test(`thirty-one changes in a row leave ${UNDO_LIMIT} undo steps`, () => {
    const turns: OrganiseAction[] = Array.from({ length: 31 }, () => ({ type: "rotate", position: 0 }));
    let state = run(seedOrganise(2), ...turns);
    expect(state.past).toHaveLength(30);
    for (let i = 0; i < 30; i++) state = organiseReducer(state, { type: "undo" });
    expect(canUndo(state)).toBe(false);
    // The oldest state kept is the one after the first change.
    expect(state.present[0].rotation).toBe(90);
  });

  test("every page deleted counts as changed", () => {
    const state = run(seedOrganise(2), { type: "delete", position: 0 }, { type: "delete", position: 0 });
    expect(state.present).toEqual([]);
    expect(organiseChanged(state.present, 2)).toBe(true);
  });
});
