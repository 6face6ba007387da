/** What the viewer and its toolbar say. Page numbers shown to people are one-based. */

/** "3 / 12"; empty while the page count is not known. */
export function pageIndicatorText(page: number, pageCount: number): string {
  if (!(pageCount > 0)) return "";
  return `${page + 1} / ${pageCount}`;
}

/** Beside the spinner while a page is being drawn (the spinner comes first, hence the space). */
export function pageLoadingText(index: number): string {
  return ` Page ${index + 1}`;
}

export function pageImageAlt(index: number): string {
  return `Page ${index + 1}`;
}

export function pageFailedText(index: number): string {
  return `Could not render page ${index + 1}`;
}

export const XFA_NOTICE_TITLE = "This is an Adobe XFA form";
export const XFA_NOTICE_TEXT =
  "It is a dynamic Adobe LiveCycle (XFA) form. Its layout lives in an XML layer that only Adobe Acrobat or Reader can display, so Quillet, like most PDF viewers, cannot render or fill it. Open it in Adobe Acrobat to view and complete the form.";
export const XFA_NOTICE_MAX_WIDTH = 440;

export const SAVE_AS_LABEL = "Save as…";
export const SAVED_LABEL = "Saved ✓";
/** How long "Saved ✓" stays before the button reads "Save as…" again. */
export const SAVED_LABEL_MS = 1600;

export const WEB_LINK_TITLE = "Open link";
export const WEB_LINK_FAILED = "Could not open the link.";

/** The one-line question before a web link opens, naming the address. */
export function webLinkQuestion(url: string): string {
  return `Open “${url}” in your browser?`;
}
