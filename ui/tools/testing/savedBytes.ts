import { inflateSync } from "node:zlib";

/**
 * Every place a saved file could hold text: its raw bytes and each stream's bytes
 * inflated (object streams included), as one-byte-per-character strings.
 */
function readableParts(bytes: Uint8Array): string[] {
  const raw = Buffer.from(bytes).toString("latin1");
  const parts = [raw];
  const start = /stream\r?\n/g;
  for (let match = start.exec(raw); match; match = start.exec(raw)) {
    const from = match.index + match[0].length;
    const end = raw.indexOf("endstream", from);
    if (end < 0) break;
    try {
      parts.push(Buffer.from(inflateSync(bytes.subarray(from, end))).toString("latin1"));
    } catch {
      // not a deflated stream
    }
  }
  return parts;
}

/**
 * Whether the saved file holds the text anywhere: as plain bytes, or inside a hex string
 * in PDFDocEncoding or UTF-16, in the raw file or any inflated stream.
 */
export function savedBytesContain(bytes: Uint8Array, text: string): boolean {
  const hex = (codes: number[]) => codes.map((code) => code.toString(16).padStart(2, "0")).join("");
  const latin1 = [...text].map((char) => char.charCodeAt(0));
  const utf16 = [...text].flatMap((char) => [char.charCodeAt(0) >> 8, char.charCodeAt(0) & 0xff]);
  const forms = [text, hex(latin1), hex(utf16)];
  return readableParts(bytes).some((part) => {
    const lower = part.toLowerCase();
    return part.includes(forms[0]) || lower.includes(forms[1]) || lower.includes(forms[2]);
  });
}
