import { UserFacingError } from "../../workspace/errors";

// Failures written for the user are the workspace's own kind, so the error-text rule shows them.
export { UserFacingError };

/**
 * Any other failure of a page tool: a document that will not load, a library error,
 * a character the standard fonts cannot encode. The library's own error is kept as
 * the cause for the console.
 */
export class PdfOperationError extends Error {
  constructor(message: string, options?: { cause?: unknown }) {
    super(message, options);
    this.name = "PdfOperationError";
  }
}

/**
 * Runs one operation and converts whatever the PDF library throws into a
 * PdfOperationError. pdf-lib sometimes fails with a TypeError on damaged files, and the
 * error-text rule reads a TypeError as a lost connection: the user would be told to
 * check their network for a broken PDF.
 */
export async function asPdfOperation<T>(operation: string, run: () => Promise<T>): Promise<T> {
  try {
    return await run();
  } catch (error) {
    if (error instanceof UserFacingError || error instanceof PdfOperationError) throw error;
    const detail = error instanceof Error ? error.message : String(error);
    throw new PdfOperationError(`${operation}: ${detail}`, { cause: error });
  }
}
