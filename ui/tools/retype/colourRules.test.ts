import { describe, expect, test } from "vitest";
import { ringPoints, sampleBackground, type PagePixels } from "./backgroundSample";
import { contrast, readableColour } from "./contrast";

describe("contrast rule", () => {
  test.each([
    ["black on white is kept", "#000000", "#ffffff", "#000000"],
    ["white on a dark background is kept", "#ffffff", "#1a1a40", "#ffffff"],
    ["white on white turns dark", "#ffffff", "#ffffff", "#111827"],
    ["pale grey on white turns dark", "#dddddd", "#ffffff", "#111827"],
    ["dark blue on black turns white", "#000033", "#000000", "#ffffff"],
    ["no colour on a light background is dark", undefined, "#f0f0f0", "#111827"],
    ["no colour on a dark background is white", undefined, "#202020", "#ffffff"],
    // Just above and just below 2.2 against white.
    ["mid grey #a0a0a0 (2.6) is kept on white", "#a0a0a0", "#ffffff", "#a0a0a0"],
    ["light grey #b4b4b4 (2.1) is replaced on white", "#b4b4b4", "#ffffff", "#111827"],
  ])("%s", (_name, text, background, expected) => {
    expect(readableColour(text, background)).toBe(expected);
  });

  test("contrast of black and white is 21 either way round", () => {
    expect(contrast("#000000", "#ffffff")).toBeCloseTo(21, 5);
    expect(contrast("#ffffff", "#000000")).toBeCloseTo(21, 5);
  });
});

/** A picture in one colour with an optional rectangle of another. */
function picture(width: number, height: number, fill: number[], block?: { x: number; y: number; w: number; h: number; rgb: number[] }): PagePixels {
  const data = new Uint8ClampedArray(width * height * 4);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const inside = block && x >= block.x && x < block.x + block.w && y >= block.y && y < block.y + block.h;
      const colour = inside ? block.rgb : fill;
      data.set([...colour, 255], (y * width + x) * 4);
    }
  }
  return { width, height, data };
}

describe("background sampling", () => {
  const word = { x0: 20, x1: 60, top: 20, bottom: 30 };

  test.each([
    ["a plain page gives its colour", picture(100, 100, [250, 240, 230]), 100, "#faf0e6"],
    // The word's own dark ink inside the box never counts.
    ["the word's ink inside the box is ignored", picture(100, 100, [255, 255, 255], { x: 20, y: 20, w: 40, h: 10, rgb: [0, 0, 0] }), 100, "#ffffff"],
    // A dark band under the word and around it: most of the ring is on it.
    ["a dark band around the word wins the median", picture(100, 100, [255, 255, 255], { x: 0, y: 15, w: 100, h: 20, rgb: [10, 20, 30] }), 100, "#0a141e"],
    // A picture twice as wide as the layout: the box is read at twice its size.
    ["a picture at twice the layout's width is scaled", picture(200, 200, [255, 255, 255], { x: 34, y: 34, w: 92, h: 32, rgb: [200, 0, 0] }), 100, "#c80000"],
  ])("%s", (_name, pixels, layoutWidth, expected) => {
    expect(sampleBackground(pixels, layoutWidth, word)).toBe(expected);
  });

  test("without a picture, or with every sample outside it, there is no background", () => {
    expect(sampleBackground(null, 100, word)).toBeNull();
    expect(sampleBackground(picture(10, 10, [0, 0, 0]), 10, { x0: 50, x1: 80, top: 50, bottom: 60 })).toBeNull();
  });

  test("samples sit on a ring 3 pixels outside the box, with the steps of the box's size", () => {
    const points = ringPoints({ x0: 10, x1: 34, top: 10, bottom: 18 }, 1);
    // Width 24: steps of 2 along x (13 columns), height 8: steps of 2 along y (5 rows).
    expect(points.filter((point) => point.y === 7)).toHaveLength(13);
    expect(points.filter((point) => point.y === 21)).toHaveLength(13);
    expect(points.filter((point) => point.x === 7).map((point) => point.y)).toEqual([10, 12, 14, 16, 18]);
    expect(points.filter((point) => point.x === 37)).toHaveLength(5);
  });

  test("the median is the element at half the count of the sorted values", () => {
    // Top row red, everything else white: white is the median of every channel.
    const pixels = picture(100, 100, [255, 255, 255], { x: 0, y: 17, w: 100, h: 1, rgb: [255, 0, 0] });
    expect(sampleBackground(pixels, 100, word)).toBe("#ffffff");
  });
});
