// Paths as the host gives them. A file name that is not UTF-8 (a Latin-1 name from an old
// archive, say) cannot be a JavaScript string as it is, so the host writes each such byte
// as a NUL character followed by two hexadecimal digits, and reads that form back to the
// same bytes. The interface keeps paths exactly as received and sends them back unchanged;
// only what it shows to the user is made readable here.

const escapedByte = /\u0000[0-9a-fA-F]{2}/g;

/** The path as shown to the user: each byte that is not UTF-8 appears as "\uFFFD". */
export function displayPath(path: string): string {
  return path.includes("\u0000") ? path.replace(escapedByte, "\uFFFD") : path;
}
