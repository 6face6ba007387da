// The retype dock's own sentences.
export const LAYOUT_CALL_FAILED = "Could not read this PDF. Please try another file.";
export const LAYOUT_READ_FAILED = "Could not read the text in this PDF.";
export const SAVE_EDITS_FAILED = "Could not save your edits.";
export const READING_TEXT = " Reading the text…";
export const SCAN_NOTE =
  "This looks like a scanned PDF with no text layer. Run OCR PDF first, or use Edit & annotate to add text on top.";
export const RETYPE_OFFLINE = "You're offline. Editing existing text needs the Quillet cloud.";
export const RETYPE_SIGNED_OUT = "Editing existing text runs in the Quillet cloud and needs your account.";
export const RETYPE_STEPS = [
  "Click a word to retype it.",
  "Drag across words to replace a phrase.",
  "Double-click to take the whole line.",
  "Tab and the arrow keys move between words.",
] as const;
export const KEEPS_LOOK = "Edits keep the original font, size and colour.";
export const LENGTH_HINT = "Best for same-length edits (fixing figures, names, dates). Much longer replacements can overflow the original spot.";
export const UNDERNEATH_NOTE = "The original words stay in the file underneath; use Redact to remove text for good.";
export const EDIT_FIELD_LABEL = "Edit text";

/** "Save 3 changes", "Save 1 change", or "Save changes" with nothing changed. */
export function saveLabel(changed: number): string {
  if (changed === 0) return "Save changes";
  return `Save ${changed} change${changed === 1 ? "" : "s"}`;
}

/** The accessible name of a word's box. */
export function wordBoxLabel(text: string): string {
  return text === "" ? "Edit removed word" : `Edit “${text}”`;
}
