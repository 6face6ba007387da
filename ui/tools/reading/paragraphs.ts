/**
 * The paragraphs of one page's plain text: pieces between runs of two or more line feeds,
 * trimmed, empty ones dropped; a single line feed inside a piece reads as a space, so the
 * text reflows to the column. Null when the page has no text at all.
 */
export function paragraphsOf(text: string): string[] | null {
  if (text.trim() === "") return null;
  return text
    .split(/\n{2,}/)
    .map((piece) => piece.trim())
    .filter((piece) => piece !== "")
    .map((piece) => piece.replace(/[ \t]*\n[ \t]*/g, " "));
}

/** What a page without selectable text shows instead of paragraphs ({n} one-based). */
export function noTextLine(pageIndex: number): string {
  return `No selectable text on page ${pageIndex + 1}.`;
}
