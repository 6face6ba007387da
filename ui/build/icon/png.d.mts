/** An 8-bit RGBA PNG of the given pixels (rows top to bottom). */
export function encodePng(width: number, height: number, rgba: Uint8Array): Buffer;
