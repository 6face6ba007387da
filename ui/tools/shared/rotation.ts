import { PDFName, PDFNumber, type PDFPage } from "pdf-lib";

/**
 * Adds an extra turn to a stored page rotation. The remainder keeps the sign of the sum,
 * so a page stored at −90 with nothing added stays at −90 rather than being rewritten.
 */
export function addRotation(current: number, extra: number): number {
  const sum = (current + extra) % 360;
  return sum === 0 ? 0 : sum; // no −0 in the file
}

/** A rotation folded into 0..359, the form the workspaces keep. */
export function normaliseRotation(value: number): number {
  const folded = ((value % 360) + 360) % 360;
  return folded === 0 ? 0 : folded;
}

/** The page's effective /Rotate, inherited values included; 0 when there is none. */
export function pageRotation(page: PDFPage): number {
  return page.getRotation().angle;
}

/**
 * Writes /Rotate on the page itself. pdf-lib's setRotation refuses values that are not
 * multiples of 90, which some real files store; the sum is written as it is instead.
 */
export function setPageRotation(page: PDFPage, angle: number): void {
  page.node.set(PDFName.of("Rotate"), PDFNumber.of(angle));
}
