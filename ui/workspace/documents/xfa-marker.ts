// A dynamic XFA form announces itself with "/NeedsRendering true" in its catalog. Only the raw
// bytes are searched (a marker inside a compressed object stream is not seen), and a very large
// file only near its two ends, so the check stays cheap.

const NAME = Array.from("/NeedsRendering", (c) => c.charCodeAt(0));
const TRUE = Array.from("true", (c) => c.charCodeAt(0));
const WHITE_SPACE = new Set([32, 10, 13, 9, 12, 0]);

const WINDOW = 8 * 1024 * 1024;
const WHOLE_FILE_LIMIT = 2 * WINDOW;

function markerAt(bytes: Uint8Array, at: number): boolean {
  for (let k = 0; k < NAME.length; k++) if (bytes[at + k] !== NAME[k]) return false;
  let next = at + NAME.length;
  while (next < bytes.length && WHITE_SPACE.has(bytes[next])) next++;
  if (next + TRUE.length > bytes.length) return false;
  for (let k = 0; k < TRUE.length; k++) if (bytes[next + k] !== TRUE[k]) return false;
  return true;
}

/** Looks for a marker whose name lies wholly in [start, end); what follows it may lie beyond. */
function windowHasMarker(bytes: Uint8Array, start: number, end: number): boolean {
  const lastStart = end - NAME.length;
  let at = bytes.indexOf(NAME[0], start);
  while (at !== -1 && at <= lastStart) {
    if (markerAt(bytes, at)) return true;
    at = bytes.indexOf(NAME[0], at + 1);
  }
  return false;
}

export function hasXfaMarker(bytes: Uint8Array): boolean {
  if (bytes.length <= WHOLE_FILE_LIMIT) return windowHasMarker(bytes, 0, bytes.length);
  return windowHasMarker(bytes, 0, WINDOW) || windowHasMarker(bytes, bytes.length - WINDOW, bytes.length);
}
