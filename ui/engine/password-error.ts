/** Raised when a document cannot be opened for want of its password. */
export class PdfPasswordError extends Error {
  override readonly name = "PdfPasswordError";
  /** True when a password was given and rejected; false when one is needed. */
  readonly wrong: boolean;

  constructor(wrong: boolean) {
    super(wrong ? "Incorrect password." : "This PDF is password-protected.");
    this.wrong = wrong;
  }
}

// PDF.js's reason code for a rejected password (1 means "a password is needed").
const INCORRECT_PASSWORD = 2;

/** PDF.js's password failure as our own error; any other failure is returned unchanged. */
export function asPasswordError(error: unknown): unknown {
  if (error && typeof error === "object" && (error as { name?: unknown }).name === "PasswordException") {
    return new PdfPasswordError((error as { code?: unknown }).code === INCORRECT_PASSWORD);
  }
  return error;
}
