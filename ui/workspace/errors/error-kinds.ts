export const OFFLINE_MESSAGE = "You're offline. Connect to the internet to use this tool.";
export const UNREACHABLE_MESSAGE = "Could not reach Quillet. Check your connection and try again.";
export const SIGN_IN_MESSAGE = "Please sign in to use this tool.";

function platformSaysOffline(): boolean {
  return typeof navigator !== "undefined" && navigator.onLine === false;
}

/** A request to the service could not be sent or got no answer. */
export class OfflineError extends Error {
  override readonly name = "OfflineError";

  /** The message depends on whether the platform reports no network at the moment of failure. */
  constructor(offline: boolean = platformSaysOffline()) {
    super(offline ? OFFLINE_MESSAGE : UNREACHABLE_MESSAGE);
  }
}

/** The service answered that the user must sign in. */
export class SignInRequiredError extends Error {
  override readonly name = "SignInRequiredError";

  constructor(message: string = SIGN_IN_MESSAGE) {
    super(message);
  }
}

/** A step failed with a sentence written for the user, shown as it stands. */
export class UserFacingError extends Error {
  override readonly name = "UserFacingError";
}
