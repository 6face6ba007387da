import { describe, expect, test } from "vitest";
import { boxesByPage, MAX_PICTURE_PIXELS, paintRect, pictureSize } from "./pictureGeometry";

describe("picture of a redacted page", () => {
  test.each([
    ["US Letter at 2 pixels per point", 612, 792, 1224, 1584],
    ["a small page", 100, 50, 200, 100],
    ["a one-point page", 1, 1, 2, 2],
    ["Letter turned by 90 degrees (displayed size)", 792, 612, 1584, 1224],
    ["A3, just above the cap at scale 2", 842, 1191, 1682, 2379],
    ["A0, far above the cap", 2384, 3370, 1683, 2378],
    ["a banner 14400 points wide", 14400, 72, 28285, 142],
  ])("%s", (_, wPt, hPt, width, height) => {
    const size = pictureSize(wPt, hPt);
    expect([size.width, size.height]).toEqual([width, height]);
    expect(size.scale).toBeLessThanOrEqual(2);
    // The cap holds up to the rounding of each side to whole pixels.
    expect(size.width * size.height).toBeLessThanOrEqual(MAX_PICTURE_PIXELS + size.width + size.height + 1);
  });

  test("keeps scale 2 exactly when the page fits under the cap", () => {
    expect(pictureSize(1000, 1000).scale).toBe(2);
    expect(pictureSize(842, 1191).scale).toBeLessThan(2);
  });

  test.each([0, -5, Number.NaN, Number.POSITIVE_INFINITY])("refuses a page side of %s points", (side) => {
    expect(() => pictureSize(side, 100)).toThrow();
  });
});

describe("paint over a box", () => {
  test.each([
    ["inside: one pixel more on every side", { nx: 0.1, ny: 0.2, nw: 0.5, nh: 0.25 }, { x: 9, y: 39, width: 52, height: 52 }],
    ["fractional edges round outwards to whole pixels", { nx: 0.105, ny: 0.2, nw: 0.5, nh: 0.25 }, { x: 9, y: 39, width: 53, height: 52 }],
    ["at the top left edge: the pixel outside is clipped", { nx: 0, ny: 0, nw: 0.1, nh: 0.1 }, { x: 0, y: 0, width: 11, height: 21 }],
    ["at the bottom right edge", { nx: 0.9, ny: 0.9, nw: 0.1, nh: 0.1 }, { x: 89, y: 179, width: 11, height: 21 }],
    ["partly outside the page", { nx: 0.8, ny: -0.1, nw: 0.5, nh: 0.2 }, { x: 79, y: 0, width: 21, height: 21 }],
    ["the smallest box the editor keeps", { nx: 0.5, ny: 0.5, nw: 0.008, nh: 0.006 }, { x: 49, y: 99, width: 3, height: 4 }],
    ["drawn right to left (negative size)", { nx: 0.6, ny: 0.45, nw: -0.5, nh: -0.25 }, { x: 9, y: 39, width: 52, height: 52 }],
    ["the whole page", { nx: 0, ny: 0, nw: 1, nh: 1 }, { x: 0, y: 0, width: 100, height: 200 }],
  ])("%s", (_, box, rect) => {
    expect(paintRect(box, 100, 200)).toEqual(rect);
  });

  test("a box wholly off the page paints nothing", () => {
    expect(paintRect({ nx: 1.5, ny: 0.2, nw: 0.2, nh: 0.2 }, 100, 200)).toBeNull();
  });

  test("a box without a valid position is refused rather than left unpainted", () => {
    expect(() => paintRect({ nx: Number.NaN, ny: 0, nw: 0.1, nh: 0.1 }, 100, 200)).toThrow();
  });
});

describe("boxes by page", () => {
  test("groups in the order given and leaves out pages the document does not have", () => {
    const groups = boxesByPage(
      [
        { page: 2, nx: 0.1, ny: 0.1, nw: 0.1, nh: 0.1 },
        { page: 0, nx: 0.2, ny: 0.2, nw: 0.1, nh: 0.1 },
        { page: 2, nx: 0.3, ny: 0.3, nw: 0.1, nh: 0.1 },
        { page: 3, nx: 0, ny: 0, nw: 1, nh: 1 },
        { page: -1, nx: 0, ny: 0, nw: 1, nh: 1 },
        { page: 1.5, nx: 0, ny: 0, nw: 1, nh: 1 },
      ],
      3,
    );
    expect([...groups.entries()]).toEqual([
      [2, [{ nx: 0.1, ny: 0.1, nw: 0.1, nh: 0.1 }, { nx: 0.3, ny: 0.3, nw: 0.1, nh: 0.1 }]],
      [0, [{ nx: 0.2, ny: 0.2, nw: 0.1, nh: 0.1 }]],
    ]);
  });
});
