import { describe, expect, test } from "vitest";
import { frameOf, normToPageSpace, type Box } from "./pageFrame";

describe("the displayed frame of a page", () => {
  // Readers show the crop box clipped to the media box (the media box when they do not
  // overlap), turned by a rotation that is a multiple of 90 (anything else shows upright).
  test.each<[string, Box | null, Box | null, number, Partial<ReturnType<typeof frameOf>>]>([
    ["media box only", [0, 0, 612, 792], null, 0, { x0: 0, y0: 0, x1: 612, y1: 792, width: 612, height: 792, rotation: 0 }],
    ["corners given in reverse", [612, 792, 0, 0], null, 0, { x0: 0, y0: 0, x1: 612, y1: 792 }],
    ["crop box reaching past the media box", [0, 0, 400, 500], [-100, 100, 300, 900], 0, { x0: 0, y0: 100, x1: 300, y1: 500, width: 300, height: 400 }],
    ["crop box beside the media box", [0, 0, 400, 500], [500, 600, 700, 800], 0, { x0: 0, y0: 0, x1: 400, y1: 500 }],
    ["no usable media box", null, null, 0, { width: 612, height: 792 }],
    ["flat media box", [0, 0, 400, 0], null, 0, { width: 612, height: 792 }],
    ["turned 90: width and height swap", [0, 0, 400, 500], null, 90, { width: 500, height: 400, rotation: 90 }],
    ["turned −90 reads as 270", [0, 0, 400, 500], null, -90, { rotation: 270 }],
    ["turned 540 reads as 180", [0, 0, 400, 500], null, 540, { rotation: 180, width: 400 }],
    ["turned 45 shows upright", [0, 0, 400, 500], null, 45, { rotation: 0, width: 400 }],
  ])("%s", (_name, media, crop, rotate, expected) => {
    expect(frameOf(media, crop, rotate)).toMatchObject(expected);
  });

  // The displayed top-left corner, in the page's own space, for each turn of a box off the origin.
  test.each<[number, { x: number; y: number }, { x: number; y: number }]>([
    [0, { x: 10, y: 220 }, { x: 110, y: 20 }],
    [90, { x: 10, y: 20 }, { x: 110, y: 220 }],
    [180, { x: 110, y: 20 }, { x: 10, y: 220 }],
    [270, { x: 110, y: 220 }, { x: 10, y: 20 }],
  ])("turned %i: top-left and bottom-right corners", (rotate, topLeft, bottomRight) => {
    const frame = frameOf([10, 20, 110, 220], null, rotate);
    expect(normToPageSpace(frame, 0, 0)).toEqual(topLeft);
    expect(normToPageSpace(frame, 1, 1)).toEqual(bottomRight);
  });
});
