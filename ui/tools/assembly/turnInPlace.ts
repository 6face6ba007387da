import type { PDFDocument } from "pdf-lib";
import { addRotation, pageRotation, setPageRotation } from "../shared/rotation";
import { refreshXmpInPlace } from "./structure/docInfoCarry";

/**
 * Whether a plan's pages of one file are all of that file's pages in their own order:
 * then the plan only turns pages, and the file can be changed in place.
 */
export function keepsPageOrder(pageIndices: readonly number[], pageCount: number): boolean {
  return pageIndices.length === pageCount && pageIndices.every((page, position) => page === position);
}

/**
 * Turns each page of the loaded document by its extra rotation, in place, so everything
 * else in the document (bookmarks, form, attachments, scripts…) is kept as it was. The
 * XMP copy's producer and dates follow the information dictionary.
 */
export function turnInPlace(doc: PDFDocument, turns: readonly number[]): PDFDocument {
  doc.getPages().forEach((page, index) => {
    const current = pageRotation(page);
    const turned = addRotation(current, turns[index] ?? 0);
    if (turned !== current) setPageRotation(page, turned);
  });
  refreshXmpInPlace(doc);
  return doc;
}
