import { describe, expect, test } from "vitest";
import { anchorFor, bandTooSmall, movedRect, placedSignature, pointIn, resizedRect, spannedRect, type Corner } from "./overlayGeometry";
import type { NormRect } from "../../engine/types";

const close = (actual: NormRect, expected: NormRect) => {
  for (const key of ["nx", "ny", "nw", "nh"] as const) expect(actual[key]).toBeCloseTo(expected[key], 9);
};

describe("overlay geometry", () => {
  test("a pointer is a fraction of the overlay's displayed size", () => {
    expect(pointIn({ left: 100, top: 50, width: 400, height: 500 }, 200, 300)).toEqual({ nx: 0.25, ny: 0.5 });
  });

  test.each<[string, NormRect, boolean]>([
    ["7 thousandths wide", { nx: 0, ny: 0, nw: 0.007, nh: 0.5 }, true],
    ["5 thousandths high", { nx: 0, ny: 0, nw: 0.5, nh: 0.005 }, true],
    ["just big enough", { nx: 0, ny: 0, nw: 0.008, nh: 0.006 }, false],
  ])("a band %s is dropped: %s", (_name, rect, dropped) => {
    expect(bandTooSmall(rect)).toBe(dropped);
  });

  test("a band dragged up and left spans the same rectangle", () => {
    close(spannedRect({ nx: 0.5, ny: 0.6 }, { nx: 0.2, ny: 0.1 }), { nx: 0.2, ny: 0.1, nw: 0.3, nh: 0.5 });
  });

  test.each<[string, { nx: number; ny: number }, NormRect]>([
    ["inside the page", { nx: 0.5, ny: 0.5 }, { nx: 0.45, ny: 0.48, nw: 0.2, nh: 0.1 }],
    ["past the right and bottom edges", { nx: 1.5, ny: 1.5 }, { nx: 0.8, ny: 0.9, nw: 0.2, nh: 0.1 }],
    ["past the left and top edges", { nx: -1, ny: -1 }, { nx: 0, ny: 0, nw: 0.2, nh: 0.1 }],
  ])("a move %s keeps the grab offset and the page", (_name, pointer, expected) => {
    close(movedRect({ nx: 0.1, ny: 0.1, nw: 0.2, nh: 0.1 }, pointer, { nx: 0.05, ny: 0.02 }), expected);
  });

  const rect: NormRect = { nx: 0.2, ny: 0.2, nw: 0.4, nh: 0.3 };
  test.each<[Corner, { nx: number; ny: number }, NormRect]>([
    ["br", { nx: 0.7, ny: 0.8 }, { nx: 0.2, ny: 0.2, nw: 0.5, nh: 0.6 }],
    ["tl", { nx: 0.1, ny: 0.1 }, { nx: 0.1, ny: 0.1, nw: 0.5, nh: 0.4 }],
    ["tr", { nx: 0.9, ny: 0.3 }, { nx: 0.2, ny: 0.3, nw: 0.7, nh: 0.2 }],
    ["bl", { nx: 0.3, ny: 1.4 }, { nx: 0.3, ny: 0.2, nw: 0.3, nh: 0.8 }],
    ["br", { nx: -0.5, ny: -0.5 }, { nx: 0, ny: 0, nw: 0.2, nh: 0.2 }],
    ["br", { nx: 0.2, ny: 0.2 }, { nx: 0.2, ny: 0.2, nw: 0.012, nh: 0.01 }],
    ["tl", { nx: 0.595, ny: 0.495 }, { nx: 0.588, ny: 0.49, nw: 0.012, nh: 0.01 }],
  ])("resizing by %s to %o", (corner, pointer, expected) => {
    close(resizedRect(anchorFor(rect, corner), pointer), expected);
  });

  test("a resize squeezed against the right edge grows back onto the page", () => {
    close(resizedRect({ nx: 1, ny: 1 }, { nx: 1.2, ny: 1.3 }), { nx: 0.988, ny: 0.99, nw: 0.012, nh: 0.01 });
  });

  test("a signature placed on a 600 × 800 pixel page is 0.26 wide and 0.26 × 0.75 × 0.42 high", () => {
    close(placedSignature({ nx: 0.9, ny: 0.95 }, 600, 800), { nx: 0.9, ny: 0.95, nw: 0.26, nh: 0.26 * 0.75 * 0.42 });
  });
});
