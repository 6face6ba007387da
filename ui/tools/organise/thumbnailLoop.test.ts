import { describe, expect, test } from "vitest";
import { createThumbnailQueue, preferHeld, THUMBNAIL_WIDTH, THUMBNAILS_AT_ONCE, type RenderThumbnail } from "./thumbnailLoop";

/** A renderer whose pages finish when the test says so, recording what was asked and how many at once. */
function heldRenderer(failing: ReadonlySet<number> = new Set()) {
  const asked: string[] = [];
  const pending = new Map<number, () => void>();
  let drawing = 0;
  let most = 0;
  const render: RenderThumbnail = (page, width) => {
    asked.push(`${page}@${width}`);
    drawing++;
    most = Math.max(most, drawing);
    return new Promise((resolve, reject) =>
      pending.set(page, () => {
        drawing--;
        pending.delete(page);
        if (failing.has(page)) reject(new Error("render failed"));
        else resolve(`image ${page}`);
      }),
    );
  };
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
  return {
    render,
    asked,
    most: () => most,
    drawingNow: () => [...pending.keys()],
    /** Finishes the drawing of this page and lets the queue go on. */
    async finish(page: number) {
      pending.get(page)!();
      await settle();
    },
    /** Finishes every drawing, including those started meanwhile. */
    async finishAll() {
      while (pending.size > 0) await this.finish([...pending.keys()][0]!);
    },
  };
}

const noPause = async () => undefined;

describe("thumbnail queue", () => {
  test("one at a time, draws in the order wanted at 240 pixels, yielding between pages; a failed page keeps its placeholder", async () => {
    const renderer = heldRenderer(new Set([1]));
    const images: [number, string][] = [];
    const log: string[] = [];
    const queue = createThumbnailQueue(
      (page, width) => (log.push(`draw ${page}`), renderer.render(page, width)),
      (page, image) => images.push([page, image]),
      async () => void log.push("pause"),
      1,
    );
    queue.want([2, 0, 1]);
    await renderer.finishAll();
    expect(THUMBNAIL_WIDTH).toBe(240);
    expect(renderer.asked).toEqual(["2@240", "0@240", "1@240"]);
    expect(log).toEqual(["draw 2", "pause", "draw 0", "pause", "draw 1"]);
    expect(renderer.most()).toBe(1);
    expect(images).toEqual([
      [2, "image 2"],
      [0, "image 0"],
    ]);
    // Asked again, a failed page is not tried again.
    queue.want([0, 1, 2]);
    await renderer.finishAll();
    expect(renderer.asked).toHaveLength(3);
  });

  test("by default two pages are drawn at once, each page once, every image handed over", async () => {
    const renderer = heldRenderer();
    const images: number[] = [];
    createThumbnailQueue(renderer.render, (page) => images.push(page), noPause).want([0, 1, 2, 3, 4, 5, 6]);
    expect(THUMBNAILS_AT_ONCE).toBe(2);
    expect(renderer.drawingNow()).toEqual([0, 1]);
    await renderer.finishAll();
    expect(renderer.most()).toBe(2);
    expect(renderer.asked.slice().sort()).toEqual([0, 1, 2, 3, 4, 5, 6].map((page) => `${page}@240`));
    expect(images.slice().sort()).toEqual([0, 1, 2, 3, 4, 5, 6]);
  });

  test("asked again after every arrival, as the grid does, a slow page is drawn once and still handed over", async () => {
    const renderer = heldRenderer();
    const images: number[] = [];
    const wanted = new Set([10, 11, 12, 13, 14]);
    const queue = createThumbnailQueue(
      renderer.render,
      (page) => {
        images.push(page);
        wanted.delete(page);
        queue.want([...wanted]);
      },
      noPause,
    );
    queue.want([...wanted]);
    // Page 10 is slow: every other page arrives while it is drawn, each arrival asking again.
    for (const page of [11, 12, 13, 14]) await renderer.finish(page);
    expect(renderer.drawingNow()).toEqual([10]);
    await renderer.finish(10);
    expect(renderer.asked).toEqual(["10@240", "11@240", "12@240", "13@240", "14@240"]);
    expect(images).toEqual([11, 12, 13, 14, 10]);
  });

  test("when other tiles come into view, their pages come next and pages scrolled away are not started; one being drawn still arrives", async () => {
    const renderer = heldRenderer();
    const images: number[] = [];
    const queue = createThumbnailQueue(renderer.render, (page) => images.push(page), noPause);
    queue.want([0, 1, 2, 3]);
    queue.want([40, 41]);
    await renderer.finish(0);
    expect(renderer.drawingNow()).toEqual([1, 40]);
    await renderer.finishAll();
    expect(renderer.asked).toEqual(["0@240", "1@240", "40@240", "41@240"]);
    expect(images).toEqual([0, 1, 40, 41]);
  });

  test("once stopped, the images still on their way are dropped and no other page is drawn", async () => {
    const renderer = heldRenderer();
    const images: number[] = [];
    const queue = createThumbnailQueue(renderer.render, (page) => images.push(page), noPause);
    queue.want([0, 1, 2, 3, 4]);
    queue.stop(); // the workspace closes while pages 0 and 1 are being drawn
    await renderer.finishAll();
    queue.want([5]);
    expect(renderer.asked).toEqual(["0@240", "1@240"]);
    expect(images).toEqual([]);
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
