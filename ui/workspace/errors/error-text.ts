
export const TRANSPORT_FAILURE_MESSAGE = "You appear to be offline. Check your connection and try again.";

const TRANSPORT_HINTS = ["failed to fetch", "networkerror", "load failed", "error sending request"];

function messageOf(error: unknown): string | null {
  if (error instanceof Error) return error.message;
  if (error && typeof error === "object" && typeof (error as { message?: unknown }).message === "string") {
    return (error as { message: string }).message;
  }
  return null;
}

/** A failure of the transport itself: fetch's TypeError, or a message that browsers use for one. */
export function isTransportFailure(error: unknown): boolean {
  if (error instanceof TypeError) return true;
  const message = messageOf(error)?.toLowerCase();
  return message !== undefined && message !== null && TRANSPORT_HINTS.some((hint) => message.includes(hint));
}

// Recognised by name as well as by class, so that an error of these kinds made by another
// copy of the class (another bundle chunk, a tool's own subclass) still speaks for itself.
const SELF_SPEAKING_KINDS = new Set(["SignInRequiredError", "UserFacingError"]);

function speaksForItself(error: unknown): error is Error {
  return error instanceof Error && SELF_SPEAKING_KINDS.has(error.name);
}

/**
 * The one sentence shown for a failure (strict form): only our own kinds speak for themselves;
 * anything else is logged and replaced by the caller's fallback.
 */
export function errorText(error: unknown, fallback: string): string {
  if (isTransportFailure(error)) return TRANSPORT_FAILURE_MESSAGE;
  if (speaksForItself(error)) return error.message;
  console.error("[handled error]", error);
  return fallback;
}

/** The loose form, for service calls whose own messages are written for the user. */
export function errorTextAny(error: unknown, fallback: string): string {
  if (isTransportFailure(error)) return TRANSPORT_FAILURE_MESSAGE;
  const message = messageOf(error);
  return message ? message : fallback;
}
