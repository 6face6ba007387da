// The PDF named on the command line, asked for once per page load.
import { getStartupFile } from "../host";

let answer: Promise<string | null> | null = null;

/** The start-up file, or null; a failed question counts as none. */
export function startupFile(): Promise<string | null> {
  answer ??= getStartupFile().catch(() => null);
  return answer;
}
