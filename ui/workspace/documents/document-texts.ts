// The store's own sentences and the texts of its dialogs.

export const MAX_OPEN_DOCUMENTS = 12;
export const LIMIT_MESSAGE = "You can have up to 12 documents open. Close one first.";
export const OPEN_FALLBACK = "Could not open this PDF.";
export const UPDATE_FALLBACK = "Could not update this PDF.";
export const SAVE_FALLBACK = "Could not save the file.";

export const PASSWORD_PROMPT = "This PDF is protected. Enter its password to open it.";
export const PASSWORD_WRONG = "That password was incorrect. Try again.";

/** A tool's failure told over the workspace once its own panel is gone. */
export function unchangedNotice(error: string, name: string): string {
  return `${error} “${name}” has not been changed.`;
}

/** The close dialog's question about one document, or about one that is no longer open. */
export function closeQuestion(name: string | null): string {
  return `“${name ?? "This document"}” has changes you haven’t saved to a file. Close it and lose them?`;
}

/** The quit dialog's question for this many documents with unsaved changes. */
export function quitQuestion(dirtyCount: number): string {
  return dirtyCount === 1
    ? "One open document has changes you haven’t saved to a file. Quit and lose them?"
    : `${dirtyCount} open documents have changes you haven’t saved to a file. Quit and lose them?`;
}

/** The name proposed when saving: one trailing ".pdf" (any case) replaced by ".pdf". */
export function proposedSaveName(name: string): string {
  return name.replace(/\.pdf$/i, "") + ".pdf";
}
