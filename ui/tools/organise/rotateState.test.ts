import { describe, expect, test } from "vitest";
import { rotateChanged, rotatePlan, rotateReducer, seedRotate, type RotateAction, type RotateState } from "./rotateState";

const run = (state: RotateState, ...actions: RotateAction[]) => actions.reduce(rotateReducer, state);

describe("rotate workspace state", () => {
  test("left on all pages gives every page 270", () => {
    expect(run(seedRotate(3), { type: "turn-all", delta: -90 }).present).toEqual([270, 270, 270]);
  });

  test("single pages turn within 0..359 and the plan carries each page's turn", () => {
    const state = run(seedRotate(3), { type: "turn-page", page: 0, delta: -90 }, { type: "turn-page", page: 2, delta: 90 }, { type: "turn-page", page: 2, delta: 90 });
    expect(state.present).toEqual([270, 0, 180]);
    expect(rotatePlan(state.present)).toEqual([
      { fileIndex: 0, pageIndex: 0, rotation: 270 },
      { fileIndex: 0, pageIndex: 1, rotation: 0 },
      { fileIndex: 0, pageIndex: 2, rotation: 180 },
    ]);
  });

  test("reset all zeroes every turn and can be undone; on an unturned document it records nothing", () => {
    const turned = run(seedRotate(2), { type: "turn-all", delta: 90 });
    const reset = run(turned, { type: "reset" });
    expect(reset.present).toEqual([0, 0]);
    expect(rotateChanged(reset.present)).toBe(false);
    expect(run(reset, { type: "undo" }).present).toEqual([90, 90]);
    expect(run(seedRotate(2), { type: "reset" }).past).toHaveLength(0);
  });

  test("a turn of a page that does not exist is ignored", () => {
    const state = run(seedRotate(2), { type: "turn-page", page: 5, delta: 90 });
    expect(state.present).toEqual([0, 0]);
    expect(state.past).toHaveLength(0);
  });
});
