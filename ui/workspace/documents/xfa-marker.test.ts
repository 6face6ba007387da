import { describe, expect, it } from "vitest";
import { corpusBytes, corpusManifest } from "../../engine/testing/corpus";
import { hasXfaMarker } from "./xfa-marker";

const MiB = 1024 * 1024;
const ascii = (text: string) => Uint8Array.from(text, (c) => c.charCodeAt(0));

/** `size` bytes of filler with `text` written at `at`. */
function fileWith(size: number, text: string, at: number): Uint8Array {
  const bytes = new Uint8Array(size).fill(0x41);
  bytes.set(ascii(text), at);
  return bytes;
}

describe("hasXfaMarker on small inputs", () => {
  it.each([
    ["/NeedsRendering true", true],
    ["/NeedsRenderingtrue", true],
    ["/NeedsRendering \n\r\t\f\0 true", true],
    ["<</NeedsRendering true>>", true],
    ["/NeedsRendering false", false],
    ["/NeedsRendering tru", false],
    ["/NeedsRendering x true", false],
    ["/needsrendering true", false],
    ["/NeedsRender true", false],
    ["/NeedsRendering /NeedsRendering true", true],
    ["", false],
  ])("%j → %s", (text, expected) => {
    expect(hasXfaMarker(ascii(text))).toBe(expected);
  });
});

describe("hasXfaMarker on files over 16 MiB", () => {
  const size = 20 * MiB;
  const marker = "/NeedsRendering true";

  it.each([
    ["at the very start", 0, true],
    ["wholly inside the first 8 MiB", 8 * MiB - marker.length, true],
    ["with its name ending exactly at 8 MiB", 8 * MiB - 15, true],
    ["with its name crossing 8 MiB", 8 * MiB - 14, false],
    ["in the unsearched middle", 10 * MiB, false],
    ["starting exactly at the last 8 MiB", size - 8 * MiB, true],
    ["with its name starting just before the last 8 MiB", size - 8 * MiB - 1, false],
    ["at the very end", size - marker.length, true],
  ])("finds the marker %s: %s", (_, at, expected) => {
    expect(hasXfaMarker(fileWith(size, marker, at))).toBe(expected);
  });

  it("searches a file of exactly 16 MiB whole", () => {
    // At 8 MiB the name lies in neither window of a larger file.
    expect(hasXfaMarker(fileWith(16 * MiB, marker, 8 * MiB))).toBe(true);
    expect(hasXfaMarker(fileWith(16 * MiB + 1, marker, 8 * MiB))).toBe(false);
  });

  it("reads white space and true past the first window's end", () => {
    const at = 8 * MiB - 15;
    const bytes = fileWith(size, "/NeedsRendering", at);
    bytes.set(ascii("   true"), 8 * MiB);
    expect(hasXfaMarker(bytes)).toBe(true);
  });
});

describe("hasXfaMarker on the corpus", () => {
  it.each(corpusManifest().map((entry) => [entry.file, entry.xfaMarkerInRawBytes] as const))(
    "%s → %s",
    (file, expected) => {
      expect(hasXfaMarker(corpusBytes(file))).toBe(expected);
    },
  );
});
