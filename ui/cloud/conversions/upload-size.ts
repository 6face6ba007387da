// What the service accepts in one upload. A larger body is cut off by the service while it is
// still being sent, which the browser reports as a broken connection, so the user would read
// an offline sentence for a file that is simply too big: such files are refused before sending.

/** The service's default upload limit (its `maxUploadBytes`). */
export const UPLOAD_LIMIT_BYTES = 100 * 1024 * 1024;

export const EMPTY_UPLOAD = "This file is empty, so there is nothing to convert.";

export function tooLargeText(limit: number): string {
  return `This file is too large for the Quillet cloud: the limit is ${Math.round(limit / (1024 * 1024))} MB.`;
}

/** The sentence that stops an upload before it starts, or null when the size is fine. */
export function uploadSizeProblem(size: number, limit: number = UPLOAD_LIMIT_BYTES): string | null {
  if (size <= 0) return EMPTY_UPLOAD;
  if (size > limit) return tooLargeText(limit);
  return null;
}
