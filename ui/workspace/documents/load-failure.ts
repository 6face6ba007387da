import { errorText } from "../errors";

/**
 * The sentence for a document that could not be loaded. Loading never touches the network, so
 * a TypeError from the library is a damaged file, not a lost connection, and must not be
 * reported as one.
 */
export function loadFailureText(error: unknown, fallback: string): string {
  if (error instanceof TypeError) {
    console.error("[handled error]", error);
    return fallback;
  }
  return errorText(error, fallback);
}
