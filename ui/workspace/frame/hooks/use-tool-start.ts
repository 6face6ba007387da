import { useCallback, useEffect, useRef, type Dispatch, type RefObject } from "react";
import { pickPdfPath } from "../../../host";
import { planToolStart } from "../../catalogue/dispatch";
import { runOneClickTool } from "../../catalogue/one-click";
import { unchangedNotice, type OpenDocument } from "../../documents";
import { errorText } from "../../errors";
import { recordToolStart } from "../../home/home-services";
import { findTool } from "../../catalogue/lookup";
import { oneClickFailureShows, type FrameAction, type FrameState } from "../frame-state";

export const ONE_CLICK_FALLBACK = "Could not apply this tool.";

interface ToolStartDeps {
  doc: OpenDocument | null;
  state: FrameState;
  dispatch: Dispatch<FrameAction>;
  openPath: (path: string) => Promise<void>;
  /** The store's `replace`, bound to the document that is active now. */
  replace: (bytes: Uint8Array) => Promise<void>;
  /** Shows a failure over the workspace, unless the document `aboutId` was closed meanwhile. */
  report: (text: string, aboutId?: string) => void;
}

function reportFailure(what: string) {
  return (error: unknown) => console.error(`[handled error] ${what}`, error);
}

/**
 * A one-click tool on the document it started on: its bytes in, new bytes to `replace`. A
 * failure reaches the user also when the status panel was closed meanwhile: the panel shows
 * again beside that document, or a notice says which document was left unchanged.
 */
async function runOneClick(toolId: string, runId: number, doc: OpenDocument, latest: RefObject<ToolStartDeps>): Promise<void> {
  const { replace } = latest.current;
  let error: string | null = null;
  try {
    const file = new File([doc.bytes as Uint8Array<ArrayBuffer>], doc.name, { type: "application/pdf" });
    const bytes = await runOneClickTool(toolId, file);
    await replace(bytes);
  } catch (caught) {
    error = errorText(caught, ONE_CLICK_FALLBACK);
  }
  const now = latest.current;
  const onActiveDocument = now.doc?.id === doc.id;
  if (error !== null && oneClickFailureShows(now.state, runId, onActiveDocument) === "notice") {
    const name = findTool(toolId)?.name ?? toolId;
    now.report(`${name}: ${unchangedNotice(error, doc.name)}`, doc.id);
  }
  now.dispatch({ type: "one-click-finished", toolId, runId, error, onActiveDocument });
}

/** From Home: ask for a PDF; once one is chosen the tool waits for it to open. */
async function pickThenWait(toolId: string, deps: ToolStartDeps): Promise<void> {
  const path = await pickPdfPath();
  if (path === null) return;
  deps.dispatch({ type: "set-pending", toolId });
  await deps.openPath(path);
}

/**
 * Starting tools: from the rail, the password panel, the home screen, and a pending tool once
 * its document has arrived. Gives the start function (stable across renders).
 */
export function useToolStart(deps: ToolStartDeps): (toolId: string) => void {
  const latest = useRef(deps);
  latest.current = deps;
  const runs = useRef(0);

  const start = useCallback((requestedId: string) => {
    const current = latest.current;
    const { doc, state, dispatch } = current;
    const plan = planToolStart(requestedId, {
      activeDocument: doc ? { encrypted: doc.encrypted } : null,
      categoryTab: state.categoryTab,
    });
    if (!plan) return;
    recordToolStart(plan.toolId).catch(reportFailure("could not record the tool among the recent ones"));
    const runId = ++runs.current;
    dispatch({ type: "tool-started", plan, runId });
    if (plan.action.kind === "one-click" && doc) void runOneClick(plan.toolId, runId, doc, latest);
    if (plan.action.kind === "pick-pdf-then-pending") {
      pickThenWait(plan.toolId, current).catch(reportFailure("could not open the chosen file"));
    }
  }, []);

  // A tool waiting for a document starts on the next one that arrives.
  const rev = deps.doc?.rev;
  useEffect(() => {
    const { doc, state, dispatch } = latest.current;
    if (!doc || state.pendingTool === null) return;
    dispatch({ type: "set-pending", toolId: null });
    start(state.pendingTool);
  }, [rev, start]);

  return start;
}
