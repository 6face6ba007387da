import { describe, expect, it } from "vitest";
import { contentBoundsOfPixels } from "./pixel-bounds";

/** A 4 × 3 white image with the given pixels set, as [x, y, r, g, b, a]. */
function image(...pixels: [number, number, number, number, number, number][]): Uint8ClampedArray {
  const data = new Uint8ClampedArray(4 * 3 * 4).fill(255);
  for (const [x, y, r, g, b, a] of pixels) data.set([r, g, b, a], (y * 4 + x) * 4);
  return data;
}

describe("contentBoundsOfPixels", () => {
  it.each([
    ["all white", image(), null],
    ["a near-white pixel (245)", image([1, 1, 245, 245, 245, 255]), null],
    ["a nearly transparent dark pixel", image([1, 1, 0, 0, 0, 9]), null],
    ["a pixel at 244 in one channel", image([1, 1, 255, 244, 255, 255]), { nx: 1 / 4, ny: 1 / 3, nw: 1 / 4, nh: 1 / 3 }],
    ["a faint but opaque-enough pixel", image([0, 0, 0, 0, 0, 10]), { nx: 0, ny: 0, nw: 1 / 4, nh: 1 / 3 }],
    [
      "two corners",
      image([0, 0, 0, 0, 0, 255], [3, 2, 0, 0, 0, 255]),
      { nx: 0, ny: 0, nw: 1, nh: 1 },
    ],
    [
      "a diagonal pair",
      image([2, 0, 10, 10, 10, 255], [1, 1, 10, 10, 10, 255]),
      { nx: 1 / 4, ny: 0, nw: 2 / 4, nh: 2 / 3 },
    ],
  ])("%s", (_, pixels, expected) => {
    expect(contentBoundsOfPixels(pixels, 4, 3)).toEqual(expected);
  });
});
