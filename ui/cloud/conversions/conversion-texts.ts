// The sentences of the cloud conversions, used exactly as the user sees them.

export const SYNC_FAILED = "We could not process this file. Please try again.";
export const JOB_START_FAILED = "Could not start the conversion.";
export const JOB_STATUS_FAILED = "Could not read the conversion status.";
export const JOB_RESULT_FAILED = "Could not download the result.";
export const JOB_FAILED = "Conversion failed. Please try again.";
export const JOB_TOO_LONG =
  "This is taking a while and may still be finishing. Give it a moment, then run it again to pick up where it left off.";
export const RUN_FALLBACK = "Something went wrong.";
export const PROTECT_NEEDS_PASSWORD = "Enter a password to protect the PDF.";

export const DOCK_SIGNED_OUT = "This tool runs in the Quillet cloud, so it needs your account.";
export const PAGE_SIGNED_OUT = "This tool runs in the Quillet cloud and needs your account.";
export const RUNS_IN_CLOUD = "Runs in the Quillet cloud.";
export const CONVERSION_OFFLINE = "You're offline. This tool runs in the Quillet cloud, so it needs an internet connection.";
export const PROTECT_PASSWORD_LABEL = "Password";
export const UNLOCK_PASSWORD_LABEL = "Password (if the PDF has one)";

export function savedAndOpened(fileName: string): string {
  return `Saved as ${fileName} and opened.`;
}
