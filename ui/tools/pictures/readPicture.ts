import { UserFacingError } from "../shared/errors";
import { MAX_PICTURE_PIXELS, readPictureHeader, type PictureHeader } from "./imageHeader";
import { clearJpegOrientation, orientedSize, readJpegOrientation } from "./jpegOrientation";

/** A picked picture, checked and ready to draw: its bytes as a decoder should see them, and its upright size. */
export interface CheckedPicture {
  name: string;
  header: PictureHeader;
  /** For a turned JPEG, a copy that says it is upright: the tools turn it themselves. */
  bytes: Uint8Array;
  /** The stored JPEG orientation, 1 when upright or not a JPEG. */
  orientation: number;
  /** The size once turned upright. */
  width: number;
  height: number;
}

/**
 * Reads the file's first bytes to learn what it is (never trusting the name alone) and refuses,
 * with a sentence naming the file, what is not a PNG, JPEG or WebP picture, or is too large to
 * decode safely.
 */
export function checkPicture(name: string, bytes: Uint8Array): CheckedPicture {
  const header = readPictureHeader(bytes);
  if (!header) throw new UserFacingError(`“${name}” is not a PNG, JPEG or WebP picture, or it is damaged.`);
  if (header.width * header.height > MAX_PICTURE_PIXELS) {
    throw new UserFacingError(`“${name}” is too large to add (${header.width} × ${header.height} pixels).`);
  }
  const stored = header.type === "image/jpeg" ? readJpegOrientation(bytes) : null;
  const orientation = stored?.value ?? 1;
  const upright = orientedSize(header.width, header.height, orientation);
  return {
    name,
    header,
    bytes: stored && stored.value !== 1 ? clearJpegOrientation(bytes, stored) : bytes,
    orientation,
    ...upright,
  };
}

export async function fileBytes(file: Blob): Promise<Uint8Array> {
  return new Uint8Array(await file.arrayBuffer());
}
