// The committed application icon is what the host embeds and installs: a 128 × 128 RGBA PNG.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { inflateSync } from "node:zlib";
import { describe, expect, it } from "vitest";
import { encodePng } from "./png.mjs";

interface Chunk {
  type: string;
  data: Buffer;
}

function chunksOf(png: Buffer): Chunk[] {
  expect(png.subarray(0, 8)).toEqual(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]));
  const chunks: Chunk[] = [];
  for (let at = 8; at < png.length; ) {
    const length = png.readUInt32BE(at);
    chunks.push({ type: png.toString("ascii", at + 4, at + 8), data: png.subarray(at + 8, at + 8 + length) });
    at += 12 + length;
  }
  return chunks;
}

function pixels(png: Buffer) {
  const chunks = chunksOf(png);
  const header = chunks[0].data;
  const width = header.readUInt32BE(0);
  const rows = inflateSync(Buffer.concat(chunks.filter((c) => c.type === "IDAT").map((c) => c.data)));
  const at = (x: number, y: number) => [...rows.subarray(y * (1 + width * 4) + 1 + x * 4, y * (1 + width * 4) + 5 + x * 4)];
  return { chunks, width, height: header.readUInt32BE(4), depth: header[8], colour: header[9], at };
}

describe("application icon", () => {
  const iconPath = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "public", "icon-128.png");

  it("is a 128 × 128 RGBA PNG with an opaque mark and transparent corners", () => {
    const icon = pixels(readFileSync(iconPath));
    expect(icon.chunks.map((c) => c.type)).toEqual(["IHDR", "IDAT", "IEND"]);
    expect([icon.width, icon.height, icon.depth, icon.colour]).toEqual([128, 128, 8, 6]);
    expect(icon.at(0, 0)[3]).toBe(0);
    expect(icon.at(64, 64)[3]).toBe(255);
  });

  it("comes out of the PNG writer pixel for pixel", () => {
    const rgba = new Uint8Array(3 * 2 * 4).map((_, i) => (i * 37) % 256);
    const image = pixels(encodePng(3, 2, rgba));
    expect([image.width, image.height]).toEqual([3, 2]);
    expect([...image.at(0, 0), ...image.at(1, 0), ...image.at(2, 0), ...image.at(0, 1), ...image.at(1, 1), ...image.at(2, 1)]).toEqual([
      ...rgba,
    ]);
  });
});
