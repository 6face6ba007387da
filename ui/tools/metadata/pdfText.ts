import { PDFHexString, PDFString, type PDFObject } from "pdf-lib";

const UTF8_MARK = [0xef, 0xbb, 0xbf] as const;

/**
 * A PDF text string as text: UTF-16 with its byte-order mark, UTF-8 with its mark, or
 * PDFDocEncoding. Undefined for anything that is not a string (a name, a number, a
 * dictionary), so that a wrongly typed entry reads as missing rather than as garbage.
 */
export function decodeTextString(value: PDFObject | undefined): string | undefined {
  if (!(value instanceof PDFString) && !(value instanceof PDFHexString)) return undefined;
  try {
    const bytes = value.asBytes();
    if (UTF8_MARK.every((byte, i) => bytes[i] === byte)) return new TextDecoder().decode(bytes.subarray(3));
    return value.decodeText();
  } catch {
    return undefined;
  }
}

/** A text written the way any reader decodes it: UTF-16 big-endian with a byte-order mark, in hexadecimal. */
export function encodeTextString(text: string): PDFHexString {
  return PDFHexString.fromText(text);
}
