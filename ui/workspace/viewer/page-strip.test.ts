import { describe, expect, it } from "vitest";
import { pagesNear } from "./page-layout";
import { layoutStrip, STRIP_BUTTON_BORDER, STRIP_NEAR_MARGIN, STRIP_PADDING_Y } from "./page-strip";

describe("page strip layout", () => {
  it("stacks 150-pixel pages in their own proportions, framed, 12 pixels apart", () => {
    const { boxes, height } = layoutStrip([
      { wPt: 600, hPt: 800 },
      { wPt: 800, hPt: 600 },
    ]);
    const framed = (h: number) => h + 2 * STRIP_BUTTON_BORDER;
    expect(boxes).toEqual([
      { index: 0, top: STRIP_PADDING_Y, height: framed(200) },
      { index: 1, top: STRIP_PADDING_Y + framed(200) + 12, height: framed(112.5) },
    ]);
    expect(height).toBe(STRIP_PADDING_Y * 2 + framed(200) + 12 + framed(112.5));
  });

  it("draws only the buttons within 300 pixels of the strip's visible part", () => {
    const { boxes } = layoutStrip(Array.from({ length: 500 }, () => ({ wPt: 612, hPt: 792 })));
    // Buttons are about 210 pixels apart: a 600-pixel view at the top reaches 900 pixels down.
    const atTop = pagesNear(boxes, 0, 600, STRIP_NEAR_MARGIN);
    expect(atTop).toEqual([0, 1, 2, 3, 4]);
    const middle = pagesNear(boxes, boxes[250]!.top, 600, STRIP_NEAR_MARGIN);
    expect(Math.min(...middle)).toBeGreaterThanOrEqual(248);
    expect(Math.max(...middle)).toBeLessThanOrEqual(254);
  });
});
