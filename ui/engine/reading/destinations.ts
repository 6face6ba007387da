import type { PDFDocumentProxy } from "pdfjs-dist";

/** A destination as PDF.js gives it: a name to look up, or an explicit array whose first item is the page. */
export type Destination = string | unknown[] | null | undefined;

function isPageReference(value: unknown): value is { num: number; gen: number } {
  return typeof value === "object" && value !== null && Number.isInteger((value as { num?: unknown }).num) && Number.isInteger((value as { gen?: unknown }).gen);
}

/**
 * The zero-based page a destination leads to, or null when it leads nowhere in this document
 * (an unknown name, a broken reference, a page out of range). Never raises.
 */
export async function destinationPage(doc: PDFDocumentProxy, dest: Destination): Promise<number | null> {
  try {
    const explicit = typeof dest === "string" ? await doc.getDestination(dest) : dest;
    if (!Array.isArray(explicit) || explicit.length === 0) return null;
    const target = explicit[0];
    let index: number | null = null;
    if (isPageReference(target)) index = await doc.getPageIndex(target);
    // Some writers put a page number where a reference belongs.
    else if (Number.isInteger(target)) index = target as number;
    return index !== null && index >= 0 && index < doc.numPages ? index : null;
  } catch {
    return null;
  }
}
