import { inflateSync } from "node:zlib";

/**
 * Whether a saved file still holds a text anywhere: in its raw bytes or in any stream
 * after inflating it (object streams included), written as a literal string, as UTF-16,
 * or as either in hexadecimal. Tests of removal look here rather than through a PDF
 * library, which would only show what is still reachable.
 */
export function savedFileMentions(bytes: Uint8Array, text: string): boolean {
  const needles = spellings(text);
  return haystacks(bytes).some((hay) => needles.some((needle) => hay.includes(needle)));
}

function spellings(text: string): string[] {
  const latin1 = text;
  const utf16 = Array.from(text, (char) => `\u0000${char}`).join("");
  const hex = (value: string) => Array.from(value, (char) => char.charCodeAt(0).toString(16).padStart(2, "0")).join("");
  // UTF-16 in a literal string may write its zero bytes as octal escapes.
  const escaped = ["\\000", "\\00", "\\0"].map((zero) => Array.from(text, (char) => `${zero}${char}`).join(""));
  return [latin1, utf16, ...escaped, hex(latin1), hex(latin1).toUpperCase(), hex(utf16), hex(utf16).toUpperCase()];
}

function haystacks(bytes: Uint8Array): string[] {
  const raw = Buffer.from(bytes).toString("latin1");
  const found = [raw];
  const STREAM = /(?<!end)stream\r?\n/g;
  for (let match = STREAM.exec(raw); match; match = STREAM.exec(raw)) {
    const start = match.index + match[0].length;
    const end = raw.indexOf("endstream", start);
    if (end < 0) break;
    try {
      found.push(Buffer.from(inflateSync(bytes.subarray(start, end), { finishFlush: 2 /* Z_SYNC_FLUSH */ })).toString("latin1"));
    } catch {
      // not deflated: its bytes are part of the raw text already
    }
    STREAM.lastIndex = end + "endstream".length;
  }
  return found;
}
