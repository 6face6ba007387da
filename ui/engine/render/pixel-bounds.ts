import type { NormRect } from "../types";

/** Pixels this faint or this close to white count as paper, not content. */
const ALPHA_BELOW = 10;
const CHANNEL_ABOVE = 244;

/**
 * The smallest rectangle holding every content pixel of an RGBA image, as fractions of the
 * image size; nothing when every pixel is background.
 */
export function contentBoundsOfPixels(rgba: ArrayLike<number>, width: number, height: number): NormRect | null {
  let left = width;
  let right = -1;
  let top = height;
  let bottom = -1;
  for (let y = 0; y < height; y++) {
    let offset = y * width * 4;
    for (let x = 0; x < width; x++, offset += 4) {
      if (rgba[offset + 3] < ALPHA_BELOW) continue;
      if (rgba[offset] > CHANNEL_ABOVE && rgba[offset + 1] > CHANNEL_ABOVE && rgba[offset + 2] > CHANNEL_ABOVE) continue;
      if (x < left) left = x;
      if (x > right) right = x;
      if (y < top) top = y;
      bottom = y;
    }
  }
  if (right < 0) return null;
  return {
    nx: left / width,
    ny: top / height,
    nw: (right - left + 1) / width,
    nh: (bottom - top + 1) / height,
  };
}
