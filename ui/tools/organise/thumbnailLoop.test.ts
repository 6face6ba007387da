import { describe, expect, test } from "vitest";
import { drawThumbnails, preferHeld, THUMBNAIL_WIDTH, THUMBNAILS_AT_ONCE, type ThumbnailSource } from "./thumbnailLoop";

/** A renderer whose pages finish when the test says so, recording how many draw at once. */
function slowRenderer(failing: ReadonlySet<number> = new Set()) {
  const log: string[] = [];
  let drawing = 0;
  let most = 0;
  const source: ThumbnailSource = {
    async render(index, width) {
      drawing++;
      most = Math.max(most, drawing);
      log.push(`draw ${index}@${width}`);
      await new Promise((resolve) => setTimeout(resolve, 2));
      drawing--;
      if (failing.has(index)) throw new Error("render failed");
      return `image ${index}`;
    },
  };
  return { source, log, most: () => most };
}

describe("thumbnail loop", () => {
  test("one at a time, draws in page order at 240 pixels, yielding between pages; a failed page is skipped", async () => {
    const { source, log, most } = slowRenderer(new Set([1]));
    const images: [number, string][] = [];
    let pauses = 0;
    const pause = async () => {
      pauses++;
      log.push("pause");
    };
    await drawThumbnails(source, 3, (index, image) => images.push([index, image]), () => false, pause, 1);
    expect(THUMBNAIL_WIDTH).toBe(240);
    expect(log).toEqual(["draw 0@240", "pause", "draw 1@240", "pause", "draw 2@240"]);
    expect(most()).toBe(1);
    expect(pauses).toBe(2);
    expect(images).toEqual([
      [0, "image 0"],
      [2, "image 2"],
    ]);
  });

  test("once cancelled, the images still on their way are dropped and no other page is drawn", async () => {
    const asked: number[] = [];
    const finishers: ((image: string) => void)[] = [];
    const source: ThumbnailSource = {
      render(index) {
        asked.push(index);
        return new Promise((resolve) => finishers.push(resolve));
      },
    };
    const images: number[] = [];
    let cancelled = false;
    const loop = drawThumbnails(source, 5, (index) => images.push(index), () => cancelled, async () => undefined);
    expect(asked).toEqual([0, 1]);
    cancelled = true; // the workspace closes while pages 0 and 1 are being drawn
    for (const finish of finishers) finish("image");
    await loop;
    expect(asked).toEqual([0, 1]);
    expect(images).toEqual([]);
  });

  test("by default two pages are drawn at once, each page once, every image handed over", async () => {
    const { source, log, most } = slowRenderer();
    const images: number[] = [];
    await drawThumbnails(source, 7, (index) => images.push(index), () => false, async () => undefined);
    expect(THUMBNAILS_AT_ONCE).toBe(2);
    expect(most()).toBe(2);
    expect(log.slice().sort()).toEqual([0, 1, 2, 3, 4, 5, 6].map((index) => `draw ${index}@240`));
    expect(images.slice().sort()).toEqual([0, 1, 2, 3, 4, 5, 6]);
  });

  test("a page already drawn for the screen gives its thumbnail without a drawing", async () => {
    const drawn: number[] = [];
    const render = preferHeld(
      async (page, width) => (drawn.push(page), `drawn ${page}@${width}`),
      (page) => (page === 2 ? "held 2" : undefined),
    );
    expect(await render(2, 240)).toBe("held 2");
    expect(await render(3, 240)).toBe("drawn 3@240");
    expect(drawn).toEqual([3]);
  });
});
