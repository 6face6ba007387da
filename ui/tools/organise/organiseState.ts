import type { PagePlanEntry } from "../assembly/pagePlan";
import { normaliseRotation } from "../shared/rotation";
import { record, redo, startHistory, undo, type History } from "./history";

/** One tile of the organise grid, in display order. */
export interface OrganizeTile {
  /** "p" and the page's index at seeding: unique within one seeding. */
  id: string;
  pageIndex: number;
  /** Extra turn in degrees: 0, 90, 180 or 270. */
  rotation: number;
}

export type OrganiseState = History<readonly OrganizeTile[]>;

export type OrganiseAction =
  | { type: "move"; position: number; delta: -1 | 1 }
  | { type: "rotate"; position: number }
  | { type: "delete"; position: number }
  | { type: "undo" }
  | { type: "redo" };

/** One unturned tile per page, in page order, with empty undo and redo lists. */
export function seedOrganise(pageCount: number): OrganiseState {
  return startHistory(Array.from({ length: pageCount }, (_, i) => ({ id: `p${i}`, pageIndex: i, rotation: 0 })));
}

/** Applies one action. An action that would change nothing (a move past either end, a missing tile) leaves the state as it is. */
export function organiseReducer(state: OrganiseState, action: OrganiseAction): OrganiseState {
  if (action.type === "undo") return undo(state);
  if (action.type === "redo") return redo(state);
  const tiles = state.present;
  const tile = tiles[action.position];
  if (!tile) return state;
  switch (action.type) {
    case "move": {
      const other = action.position + action.delta;
      if (other < 0 || other >= tiles.length) return state;
      const next = [...tiles];
      [next[action.position], next[other]] = [next[other], next[action.position]];
      return record(state, next);
    }
    case "rotate":
      return record(state, tiles.map((t, i) => (i === action.position ? { ...t, rotation: normaliseRotation(t.rotation + 90) } : t)));
    case "delete":
      return record(state, tiles.filter((_, i) => i !== action.position));
  }
}

/** Whether saving would change the document: a page gone, moved or turned. */
export function organiseChanged(tiles: readonly OrganizeTile[], pageCount: number): boolean {
  return tiles.length !== pageCount || tiles.some((tile, i) => tile.pageIndex !== i || tile.rotation !== 0);
}

/** The page plan that rebuilds the open document (file 0) as the tiles show it. */
export function organisePlan(tiles: readonly OrganizeTile[]): PagePlanEntry[] {
  return tiles.map((tile) => ({ fileIndex: 0, pageIndex: tile.pageIndex, rotation: tile.rotation }));
}
