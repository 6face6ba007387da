import { useEffect, useState, useSyncExternalStore } from "react";
import { findOnPage, openPageTexts } from "../../engine";
import { textsOfRevision } from "./revision-texts";
import { createFindController, type FindController, type FindState, type FindText } from "./find-controller";
import { searchPageByPage } from "./page-search";
import { timerScheduler } from "./scheduler";

/** The engine's text, read page by page and kept per revision, searched as it arrives. */
const searchDocument: FindText = (bytes, term, progress, password) =>
  searchPageByPage(textsOfRevision(bytes, () => openPageTexts(bytes, password)), term, findOnPage, progress);

/** The find bar's state for the frame, with the engine's search and the browser's timers. */
export function useFind(showPage: (page: number) => void): [FindState, FindController] {
  const [controller] = useState(() => createFindController({ findText: searchDocument, scheduler: timerScheduler, showPage }));
  useEffect(() => () => controller.dispose(), [controller]);
  const state = useSyncExternalStore(controller.subscribe, controller.getState);
  return [state, controller];
}
