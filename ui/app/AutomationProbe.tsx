import { useSyncExternalStore } from "react";
import { renderFailureRequested, subscribeRenderFailure } from "./test-hooks";

/** Throws while an end-to-end test has asked for a failing view; draws nothing otherwise. */
export function AutomationProbe(): null {
  const fail = useSyncExternalStore(subscribeRenderFailure, renderFailureRequested);
  if (fail) throw new Error("A test asked this view to fail.");
  return null;
}
