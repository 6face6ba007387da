// The orientation a camera stores in a JPEG's EXIF block. Decoders differ in whether they apply
// it, so the tools clear it in a copy of the bytes and turn the picture themselves.

/** Where the orientation value sits in the file, and what it says (1..8; 1 is upright). */
export interface StoredOrientation {
  value: number;
  offset: number;
  littleEndian: boolean;
}

const readU16 = (bytes: Uint8Array, at: number, little: boolean): number =>
  little ? bytes[at]! | (bytes[at + 1]! << 8) : (bytes[at]! << 8) | bytes[at + 1]!;
const readU32 = (bytes: Uint8Array, at: number, little: boolean): number =>
  little
    ? (bytes[at]! | (bytes[at + 1]! << 8) | (bytes[at + 2]! << 16) | (bytes[at + 3]! << 24)) >>> 0
    : ((bytes[at]! << 24) | (bytes[at + 1]! << 16) | (bytes[at + 2]! << 8) | bytes[at + 3]!) >>> 0;

/** The orientation tag of a JPEG's first EXIF block, or null when there is none (or it is damaged). */
export function readJpegOrientation(bytes: Uint8Array): StoredOrientation | null {
  if (bytes.length < 4 || bytes[0] !== 0xff || bytes[1] !== 0xd8) return null;
  let at = 2;
  while (at + 4 <= bytes.length) {
    if (bytes[at] !== 0xff) return null;
    const marker = bytes[at + 1]!;
    if (marker === 0xda || marker === 0xd9) return null; // image data starts: no EXIF before it
    const length = readU16(bytes, at + 2, false);
    if (length < 2) return null;
    const start = at + 4;
    const end = at + 2 + length;
    if (marker === 0xe1 && end <= bytes.length && end - start >= 14 && String.fromCharCode(...bytes.subarray(start, start + 4)) === "Exif") {
      return orientationInTiff(bytes, start + 6, end);
    }
    at = end;
  }
  return null;
}

function orientationInTiff(bytes: Uint8Array, tiff: number, end: number): StoredOrientation | null {
  const order = readU16(bytes, tiff, false);
  if (order !== 0x4949 && order !== 0x4d4d) return null;
  const little = order === 0x4949;
  const ifd = tiff + readU32(bytes, tiff + 4, little);
  if (ifd + 2 > end) return null;
  const entries = readU16(bytes, ifd, little);
  for (let i = 0; i < entries; i++) {
    const entry = ifd + 2 + i * 12;
    if (entry + 12 > end) return null;
    if (readU16(bytes, entry, little) !== 0x0112) continue;
    const value = readU16(bytes, entry + 8, little);
    return value >= 1 && value <= 8 ? { value, offset: entry + 8, littleEndian: little } : null;
  }
  return null;
}

/** A copy of the JPEG that says it is upright, for decoders that would otherwise turn it. */
export function clearJpegOrientation(bytes: Uint8Array, stored: StoredOrientation): Uint8Array {
  const copy = bytes.slice();
  copy[stored.offset] = stored.littleEndian ? 1 : 0;
  copy[stored.offset + 1] = stored.littleEndian ? 0 : 1;
  return copy;
}

/** Orientations 5 to 8 swap width and height. */
export function orientedSize(width: number, height: number, orientation: number): { width: number; height: number } {
  return orientation >= 5 ? { width: height, height: width } : { width, height };
}

/**
 * The canvas transform [a, b, c, d, e, f] that draws a picture stored `width` × `height` upright
 * on a canvas of its oriented size.
 */
export function orientationTransform(orientation: number, width: number, height: number): [number, number, number, number, number, number] {
  switch (orientation) {
    case 2:
      return [-1, 0, 0, 1, width, 0];
    case 3:
      return [-1, 0, 0, -1, width, height];
    case 4:
      return [1, 0, 0, -1, 0, height];
    case 5:
      return [0, 1, 1, 0, 0, 0];
    case 6:
      return [0, 1, -1, 0, height, 0];
    case 7:
      return [0, -1, -1, 0, height, width];
    case 8:
      return [0, -1, 1, 0, 0, width];
    default:
      return [1, 0, 0, 1, 0, 0];
  }
}
