// Where the displayed page lies in the page's own space. The overlay measures marks on the
// page as a reader shows it: the visible box (crop box within the media box), turned by the
// page's rotation. Marks are burned through the same frame, so they land where they were
// drawn on turned and cropped pages too.
import { PDFArray, PDFName, PDFNumber, type PDFPage } from "pdf-lib";

export type Box = readonly [number, number, number, number];

export interface PageFrame {
  /** The visible box in the page's space, normalised: x0 < x1, y0 < y1. */
  x0: number;
  y0: number;
  x1: number;
  y1: number;
  /** Clockwise turn of the display: 0, 90, 180 or 270. */
  rotation: 0 | 90 | 180 | 270;
  /** Displayed size in points (rotation applied). */
  width: number;
  height: number;
}

const LETTER: Box = [0, 0, 612, 792];

function normalise([a, b, c, d]: Box): Box {
  return [Math.min(a, c), Math.min(b, d), Math.max(a, c), Math.max(b, d)];
}

function hasArea(box: Box | null): box is Box {
  return box !== null && box[2] > box[0] && box[3] > box[1];
}

/** A rotation as a reader applies it: a multiple of 90 folded into 0..270, anything else 0. */
export function displayRotation(value: number): PageFrame["rotation"] {
  if (!Number.isFinite(value) || value % 90 !== 0) return 0;
  return (((value % 360) + 360) % 360) as PageFrame["rotation"];
}

/** The displayed frame of a page given its boxes and its /Rotate, the way readers show it. */
export function frameOf(mediaBox: Box | null, cropBox: Box | null, rotate: number): PageFrame {
  const media = mediaBox && hasArea(normalise(mediaBox)) ? normalise(mediaBox) : LETTER;
  let visible = media;
  if (cropBox) {
    const crop = normalise(cropBox);
    const clipped: Box = [Math.max(crop[0], media[0]), Math.max(crop[1], media[1]), Math.min(crop[2], media[2]), Math.min(crop[3], media[3])];
    if (hasArea(clipped)) visible = clipped;
  }
  const [x0, y0, x1, y1] = visible;
  const rotation = displayRotation(rotate);
  const turned = rotation === 90 || rotation === 270;
  return { x0, y0, x1, y1, rotation, width: turned ? y1 - y0 : x1 - x0, height: turned ? x1 - x0 : y1 - y0 };
}

/**
 * A point given in points from the displayed page's top-left corner (x right, y down) in the
 * page's own space.
 */
export function toPageSpace(frame: PageFrame, dx: number, dy: number): { x: number; y: number } {
  switch (frame.rotation) {
    case 0:
      return { x: frame.x0 + dx, y: frame.y1 - dy };
    case 90:
      return { x: frame.x0 + dy, y: frame.y0 + dx };
    case 180:
      return { x: frame.x1 - dx, y: frame.y0 + dy };
    case 270:
      return { x: frame.x1 - dy, y: frame.y1 - dx };
  }
}

/** A point in fractions of the displayed page, in the page's own space. */
export function normToPageSpace(frame: PageFrame, nx: number, ny: number): { x: number; y: number } {
  return toPageSpace(frame, nx * frame.width, ny * frame.height);
}

function readBox(page: PDFPage, key: "MediaBox" | "CropBox"): Box | null {
  // Inherited from the page tree like the library's own getters, but never throwing on a
  // damaged or missing entry: the reader's defaults apply instead.
  try {
    const value = page.node.getInheritableAttribute(PDFName.of(key));
    const array = page.doc.context.lookup(value);
    if (!(array instanceof PDFArray) || array.size() !== 4) return null;
    const numbers = array.asArray().map((entry) => page.doc.context.lookup(entry));
    if (!numbers.every((entry) => entry instanceof PDFNumber)) return null;
    const [a, b, c, d] = numbers.map((entry) => (entry as PDFNumber).asNumber());
    return [a, b, c, d].every(Number.isFinite) ? [a, b, c, d] : null;
  } catch {
    return null;
  }
}

function readRotate(page: PDFPage): number {
  try {
    return page.getRotation().angle;
  } catch {
    return 0;
  }
}

export function pageFrame(page: PDFPage): PageFrame {
  return frameOf(readBox(page, "MediaBox"), readBox(page, "CropBox"), readRotate(page));
}
