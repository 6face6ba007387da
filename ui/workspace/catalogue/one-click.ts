import { TOOL_UI } from "../../tools/registry";
import { UserFacingError } from "../errors";
import { notAvailableText } from "./availability";
import { findTool } from "./lookup";
import { isOneClickTool } from "./modes";

/** A tool that runs on the whole document at once, with no options: the document in, new bytes out. */
export type OneClickRun = (file: File) => Promise<Uint8Array>;

export const CANNOT_RUN_ALONE = "This tool cannot run on its own.";

/**
 * The one-click tools this build carries, by catalogue id. A one-click tool missing here
 * fails with a plain statement that it is not available yet.
 */
const ONE_CLICK_RUNS: Readonly<Partial<Record<string, OneClickRun>>> = Object.freeze(
  Object.fromEntries(
    Object.entries(TOOL_UI).flatMap(([id, ui]) => (ui.oneClick ? [[id, ui.oneClick] as const] : [])),
  ),
);

/** The runner over a given set of tools (the app passes its own; tests pass theirs). */
export function createOneClickRunner(runs: Readonly<Partial<Record<string, OneClickRun>>>) {
  return async function run(toolId: string, file: File): Promise<Uint8Array> {
    const tool = findTool(toolId);
    if (!tool || !isOneClickTool(tool.id)) throw new UserFacingError(CANNOT_RUN_ALONE);
    const runTool = runs[tool.id];
    if (!runTool) throw new UserFacingError(notAvailableText(tool.name));
    return runTool(file);
  };
}

const runWithThisBuild = createOneClickRunner(ONE_CLICK_RUNS);

/** Runs a one-click tool ("page-numbers", "reverse-pages", "flatten-pdf") on a document. */
export function runOneClickTool(toolId: string, file: File): Promise<Uint8Array> {
  return runWithThisBuild(toolId, file);
}
