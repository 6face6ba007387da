import { useCallback, useEffect, useRef, type Dispatch } from "react";
import { pickPdfPath } from "../../../host";
import { planToolStart } from "../../catalogue/dispatch";
import { runOneClickTool } from "../../catalogue/one-click";
import type { OpenDocument } from "../../documents";
import { errorText } from "../../errors";
import { recordToolStart } from "../../home/home-services";
import type { FrameAction, FrameState } from "../frame-state";

export const ONE_CLICK_FALLBACK = "Could not apply this tool.";

interface ToolStartDeps {
  doc: OpenDocument | null;
  state: FrameState;
  dispatch: Dispatch<FrameAction>;
  openPath: (path: string) => Promise<void>;
  /** The store's `replace`, bound to the document that is active now. */
  replace: (bytes: Uint8Array) => Promise<void>;
}

function reportFailure(what: string) {
  return (error: unknown) => console.error(`[handled error] ${what}`, error);
}

/** A one-click tool on the document it started on: its bytes in, new bytes to `replace`. */
async function runOneClick(toolId: string, runId: number, doc: OpenDocument, deps: ToolStartDeps): Promise<void> {
  try {
    const file = new File([doc.bytes as Uint8Array<ArrayBuffer>], doc.name, { type: "application/pdf" });
    const bytes = await runOneClickTool(toolId, file);
    await deps.replace(bytes);
    deps.dispatch({ type: "one-click-finished", runId, error: null });
  } catch (error) {
    deps.dispatch({ type: "one-click-finished", runId, error: errorText(error, ONE_CLICK_FALLBACK) });
  }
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
    if (plan.action.kind === "one-click" && doc) void runOneClick(plan.toolId, runId, doc, current);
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
