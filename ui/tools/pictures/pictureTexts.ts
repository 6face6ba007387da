export const IMAGES_FALLBACK = "Could not build the PDF.";
export const SCAN_FALLBACK = "Could not build the scan.";

/** "Make PDF (1 image)", "Make PDF (3 images)". */
export function makeImagesLabel(count: number): string {
  return `Make PDF (${count} image${count === 1 ? "" : "s"})`;
}

/** "1 page added", "4 pages added". */
export function scanPagesText(count: number): string {
  return `${count} page${count === 1 ? "" : "s"} added`;
}

/** A tile's turn after one more press of "⟳". */
export function nextRotation(rotation: number): number {
  return (rotation + 90) % 360;
}
