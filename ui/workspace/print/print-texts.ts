export const PRINT_LABEL = "Print…";
export const PRINT_CHOOSING = "Choosing a printer…";
export const PRINT_CANCEL = "Cancel";
export const PRINT_CANCELLING = "Cancelling…";
export const PRINT_FAILED = "Could not print the document.";
export const PRINT_PAGE_FAILED = "Could not print the page.";
export const PRINT_START_FAILED = "Could not start printing.";

/** "Printing page {n} of {m}…", one-based; before the printer has said how many, "Printing…". */
export function printingText(done: number, total: number): string {
  if (total <= 0) return "Printing…";
  return `Printing page ${Math.min(done + 1, total)} of ${total}…`;
}

/** "Sent {n} page{s} to the printer." */
export function printedText(pages: number): string {
  return `Sent ${pages} page${pages === 1 ? "" : "s"} to the printer.`;
}
