import { describe, expect, test } from "vitest";
import { drawThumbnails, THUMBNAIL_WIDTH, type ThumbnailSource } from "./thumbnailLoop";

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
  test("draws one page at a time in page order at 240 pixels, yielding between pages; a failed page is skipped", async () => {
    const { source, log, most } = slowRenderer(new Set([1]));
    const images: [number, string][] = [];
    let pauses = 0;
    await drawThumbnails(source, 3, (index, image) => images.push([index, image]), () => false, async () => {
      pauses++;
      log.push("pause");
    });
    expect(THUMBNAIL_WIDTH).toBe(240);
    expect(log).toEqual(["draw 0@240", "pause", "draw 1@240", "pause", "draw 2@240"]);
    expect(most()).toBe(1);
    expect(pauses).toBe(2);
    expect(images).toEqual([
      [0, "image 0"],
      [2, "image 2"],
    ]);
  });

  test("once cancelled, an image still on its way is dropped and no other page is drawn", async () => {
    const asked: number[] = [];
    let finish: (image: string) => void = () => undefined;
    const source: ThumbnailSource = {
      render(index) {
        asked.push(index);
        return new Promise((resolve) => (finish = resolve));
      },
    };
    const images: number[] = [];
    let cancelled = false;
    const loop = drawThumbnails(source, 5, (index) => images.push(index), () => cancelled, async () => undefined);
    expect(asked).toEqual([0]);
    cancelled = true; // the workspace closes while page 0 is being drawn
    finish("image 0");
    await loop;
    expect(asked).toEqual([0]);
    expect(images).toEqual([]);
  });
});
