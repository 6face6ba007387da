// The two ways a cloud conversion runs: in the dock on the open document (the result is saved
// where the user says and opened with the system's application), and on the page for a picked
// Office file (the PDF opens as a new document). Outcomes are values; the components show them.
import { pdfFile } from "../../host";
import type { ServerRoute, ToolDef } from "../../workspace/catalogue/tools";
import { errorTextAny, UserFacingError } from "../../workspace/errors";
import type { ConversionCalls } from "./conversion-calls";
import { PROTECT_NEEDS_PASSWORD, RUN_FALLBACK } from "./conversion-texts";
import { newIdempotencyKey } from "./idempotency";
import type { ConversionProgress } from "./progress";
import { runQueuedJob } from "./queued-job";
import { officePdfName, resultFileName } from "./result-names";
import { uploadSizeProblem } from "./upload-size";

export type RunOutcome =
  | { kind: "saved"; path: string }
  | { kind: "opened" }
  /** The save dialog was cancelled: no result. */
  | { kind: "cancelled" }
  | { kind: "sign-in" }
  | { kind: "error"; text: string };

export interface DockRunDeps {
  calls: ConversionCalls;
  saveBytesAs(bytes: Uint8Array, proposedName: string, extension: string): Promise<string | null>;
  openWithDefaultApp(path: string): Promise<void>;
  wait?: (ms: number) => Promise<void>;
}

export const SAVE_FAILED = "Could not save the file.";

function outcomeOfFailure(error: unknown): RunOutcome {
  if (error instanceof Error && error.name === "SignInRequiredError") return { kind: "sign-in" };
  return { kind: "error", text: errorTextAny(error, RUN_FALLBACK) };
}

/** The host fails with a sentence of its own; anything else it throws says nothing useful. */
function asSaveFailure(error: unknown): Error {
  return new UserFacingError(typeof error === "string" && error !== "" ? error : SAVE_FAILED);
}

async function convertInDock(deps: DockRunDeps, route: ServerRoute, file: File, password: string, report: (p: ConversionProgress) => void) {
  if (route.kind === "queued") return runQueuedJob({ calls: deps.calls, wait: deps.wait }, route.job, file, report);
  return deps.calls.uploadWithPassword(route.endpoint, file, password);
}

/**
 * Runs a PDF tool of the dock on the document's bytes. The document itself is never changed:
 * the result goes to a file the user picks, which is then opened (a failure to open is ignored).
 */
export async function runDockConversion(
  deps: DockRunDeps,
  tool: Pick<ToolDef, "id" | "server">,
  document: { bytes: Uint8Array; name: string },
  password: string,
  report: (progress: ConversionProgress) => void,
): Promise<RunOutcome> {
  const route = tool.server;
  if (!route) return { kind: "error", text: RUN_FALLBACK };
  if (tool.id === "protect-pdf" && password === "") return { kind: "error", text: PROTECT_NEEDS_PASSWORD };
  const tooBig = uploadSizeProblem(document.bytes.length);
  if (tooBig) return { kind: "error", text: tooBig };
  try {
    const result = await convertInDock(deps, route, pdfFile(document.bytes, document.name), password, report);
    let path: string | null;
    try {
      path = await deps.saveBytesAs(result, resultFileName(document.name, route.outExt), route.outExt);
    } catch (error) {
      throw asSaveFailure(error);
    }
    if (path === null) return { kind: "cancelled" };
    deps.openWithDefaultApp(path).catch((error: unknown) => console.error("[handled error] could not open the result", error));
    return { kind: "saved", path };
  } catch (error) {
    return outcomeOfFailure(error);
  }
}

export interface PageRunDeps {
  calls: Pick<ConversionCalls, "uploadSync">;
  openFile(file: File): Promise<void>;
  newKey?: () => string;
}

/** Converts a picked Office file and opens the PDF as a new document; nothing is written to disk. */
export async function runOfficeConversion(deps: PageRunDeps, tool: Pick<ToolDef, "server">, file: File): Promise<RunOutcome> {
  const route = tool.server;
  if (!route || route.kind !== "sync") return { kind: "error", text: RUN_FALLBACK };
  const tooBig = uploadSizeProblem(file.size);
  if (tooBig) return { kind: "error", text: tooBig };
  try {
    const bytes = await deps.calls.uploadSync(route.endpoint, file, (deps.newKey ?? newIdempotencyKey)());
    await deps.openFile(pdfFile(bytes, officePdfName(file.name)));
    return { kind: "opened" };
  } catch (error) {
    return outcomeOfFailure(error);
  }
}
