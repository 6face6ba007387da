// Who decides whether the window may close. The open documents register a guard that asks
// about unsaved changes; until then, closing is allowed.

export type CloseGuard = () => boolean | Promise<boolean>;

const allowClose: CloseGuard = () => true;
let guard: CloseGuard = allowClose;

/** Installs the guard; the returned function removes it again if it is still the one in place. */
export function setCloseGuard(fn: CloseGuard): () => void {
  guard = fn;
  return () => {
    if (guard === fn) guard = allowClose;
  };
}

/**
 * Asks the guard. A guard that fails keeps the window open: closing anyway could lose
 * unsaved work.
 */
export async function mayClose(): Promise<boolean> {
  try {
    return (await guard()) === true;
  } catch (error) {
    console.error("[handled error] the close guard failed", error);
    return false;
  }
}
