import { useEffect, useState, useSyncExternalStore } from "react";
import { createFindController, type FindController, type FindState } from "./find-controller";
import { timerScheduler } from "./scheduler";
import { searchDocument } from "./search-document";

/** The find bar's state for the frame, with the engine's search and the browser's timers. */
export function useFind(showPage: (page: number) => void): [FindState, FindController] {
  const [controller] = useState(() => createFindController({ findText: searchDocument, scheduler: timerScheduler, showPage }));
  useEffect(() => () => controller.dispose(), [controller]);
  const state = useSyncExternalStore(controller.subscribe, controller.getState);
  return [state, controller];
}
