// Hooks for end-to-end tests, present only while the page runs under automation
// (navigator.webdriver). They let a test see what reached the interface and provoke the
// paths that are otherwise hard to reach.
import * as bridge from "../host";
import { pdfWorkerUrl, wasmBaseUrl } from "./asset-urls";
import { setCloseGuard } from "./close-guard";
import { receivedPaths } from "./file-intake";

type Listener = () => void;

let renderFailureWanted = false;
const listeners = new Set<Listener>();

export function underAutomation(): boolean {
  return typeof navigator !== "undefined" && navigator.webdriver === true;
}

export function renderFailureRequested(): boolean {
  return renderFailureWanted;
}

export function subscribeRenderFailure(listener: Listener): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

function setRenderFailure(wanted: boolean): void {
  renderFailureWanted = wanted;
  for (const listener of listeners) listener();
}

/** Called when the error screen's "Try again" clears the failure. */
export function clearRenderFailure(): void {
  if (renderFailureWanted) setRenderFailure(false);
}

export interface QuilletTestHooks {
  receivedPaths(): string[];
  failRender(): void;
  setCloseAllowed(allowed: boolean): void;
  readonly host: typeof bridge;
  readonly assetUrls: { pdfWorkerUrl: string; wasmBaseUrl: string };
}

declare global {
  interface Window {
    __quilletTest?: QuilletTestHooks;
  }
}

export function installTestHooks(): void {
  if (!underAutomation()) return;
  const hooks: QuilletTestHooks = Object.freeze({
    receivedPaths,
    failRender: () => setRenderFailure(true),
    setCloseAllowed: (allowed: boolean) => void setCloseGuard(() => allowed),
    host: bridge,
    assetUrls: Object.freeze({ pdfWorkerUrl, wasmBaseUrl }),
  });
  Object.defineProperty(window, "__quilletTest", { value: hooks, writable: false, configurable: false });
}
