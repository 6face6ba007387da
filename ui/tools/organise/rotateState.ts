import type { PagePlanEntry } from "../assembly/pagePlan";
import { normaliseRotation } from "../shared/rotation";
import { record, redo, startHistory, undo, type History } from "./history";

/** One extra rotation per page, in page order: 0, 90, 180 or 270. */
export type RotateState = History<readonly number[]>;

export type RotateAction =
  | { type: "turn-page"; page: number; delta: -90 | 90 }
  | { type: "turn-all"; delta: -90 | 90 }
  | { type: "reset" }
  | { type: "undo" }
  | { type: "redo" };

export function seedRotate(pageCount: number): RotateState {
  return startHistory(new Array<number>(pageCount).fill(0));
}

export function rotateReducer(state: RotateState, action: RotateAction): RotateState {
  const turns = state.present;
  switch (action.type) {
    case "undo":
      return undo(state);
    case "redo":
      return redo(state);
    case "turn-page":
      if (action.page < 0 || action.page >= turns.length) return state;
      return record(state, turns.map((r, i) => (i === action.page ? normaliseRotation(r + action.delta) : r)));
    case "turn-all":
      return record(state, turns.map((r) => normaliseRotation(r + action.delta)));
    case "reset":
      return rotateChanged(turns) ? record(state, turns.map(() => 0)) : state;
  }
}

export function rotateChanged(turns: readonly number[]): boolean {
  return turns.some((r) => r !== 0);
}

/** One plan entry per page of the open document (file 0), in page order. */
export function rotatePlan(turns: readonly number[]): PagePlanEntry[] {
  return turns.map((rotation, pageIndex) => ({ fileIndex: 0, pageIndex, rotation }));
}
