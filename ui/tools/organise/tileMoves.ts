import { record } from "./history";
import { organiseReducer, type OrganiseAction, type OrganiseState } from "./organiseState";

/**
 * Takes the tile at `from` out and puts it in at `to`, the position it then holds: one
 * recorded change, however far it travels. A move onto itself or outside the grid is none.
 */
export function moveTileTo(state: OrganiseState, from: number, to: number): OrganiseState {
  const tiles = state.present;
  if (from === to || from < 0 || to < 0 || from >= tiles.length || to >= tiles.length) return state;
  const next = [...tiles];
  const [moved] = next.splice(from, 1);
  next.splice(to, 0, moved);
  return record(state, next);
}

/** The organise workspace's actions: those of its state, and a drag or keyboard move to any position. */
export type OrganiseWorkspaceAction = OrganiseAction | { type: "move-to"; from: number; to: number };

export function organiseWorkspaceReducer(state: OrganiseState, action: OrganiseWorkspaceAction): OrganiseState {
  return action.type === "move-to" ? moveTileTo(state, action.from, action.to) : organiseReducer(state, action);
}

