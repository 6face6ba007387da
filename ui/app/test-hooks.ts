// Hooks for end-to-end tests, present only while the page runs under automation
// (navigator.webdriver). They let a test see what reached the interface and provoke the
// paths that are otherwise hard to reach.
import * as bridge from "../host";
import { pdfWorkerUrl, wasmBaseUrl } from "./asset-urls";
import { setCloseGuard } from "./close-guard";
import { makeEngineHooks, type EngineHooks } from "./engine-hooks";
import { receivedPaths } from "./file-intake";

type Listener = () => void;
/** Installs new bytes into the active document, as a tool would. */
export type ActiveReplace = (bytes: Uint8Array) => Promise<void>;

let renderFailureWanted = false;
let readyAt: number | null = null;
let activeReplace: ActiveReplace | null = null;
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

/** The frame offers the active document's `replace` here (null while Home is shown). */
export function provideActiveReplace(replace: ActiveReplace | null): void {
  activeReplace = replace;
}

/** Start-up calls this as it tells the host it is ready (start-up time is measured to here). */
export function markHostReady(): void {
  readyAt = Date.now();
}

/** Called when the error screen's "Try again" clears the failure. */
export function clearRenderFailure(): void {
  if (renderFailureWanted) setRenderFailure(false);
}

export interface QuilletTestHooks {
  receivedPaths(): string[];
  failRender(): void;
  setCloseAllowed(allowed: boolean): void;
  /** Gives the active document the bytes of the file at `path` (read through the host), with undo. */
  replaceActiveWithFile(path: string): Promise<void>;
  /** Gives the active document these bytes, with undo. */
  replaceActive(bytes: Uint8Array): Promise<void>;
  /** `Date.now()` when the page told the host it was ready; null before. */
  readonly readyAt: number | null;
  readonly host: typeof bridge;
  readonly assetUrls: { pdfWorkerUrl: string; wasmBaseUrl: string };
  /** The engine's functions in this web view, and a read-only view of the open documents. */
  readonly engine: EngineHooks;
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
    async replaceActiveWithFile(path: string) {
      if (!activeReplace) throw new Error("No document is active.");
      await activeReplace(await bridge.readFile(path));
    },
    async replaceActive(bytes: Uint8Array) {
      if (!activeReplace) throw new Error("No document is active.");
      await activeReplace(bytes);
    },
    get readyAt() {
      return readyAt;
    },
    host: bridge,
    assetUrls: Object.freeze({ pdfWorkerUrl, wasmBaseUrl }),
    engine: makeEngineHooks(),
  });
  Object.defineProperty(window, "__quilletTest", { value: hooks, writable: false, configurable: false });
}
