import { describe, expect, it } from "vitest";
import { createDrawPriority, drawPriorityFor } from "./draw-priority";

/** A drawing that finishes (or fails) when the test says so, and notes when it started. */
function drawing(log: string[], name: string) {
  let finish!: (value: string) => void;
  let fail!: (error: Error) => void;
  const done = new Promise<string>((resolve, reject) => {
    finish = resolve;
    fail = reject;
  });
  return {
    draw: () => {
      log.push(`start ${name}`);
      return done;
    },
    finish: () => finish(name),
    fail: () => fail(new Error(name)),
  };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("draw priority", () => {
  it("small drawings wait for every running page drawing, then all start", async () => {
    const log: string[] = [];
    const priority = createDrawPriority();
    const [page1, page2, thumb1, thumb2] = ["page 1", "page 2", "thumb 1", "thumb 2"].map((n) => drawing(log, n));
    const pages = Promise.allSettled([priority.page(page1!.draw), priority.page(page2!.draw)]);
    const thumbs = [priority.small(thumb1!.draw), priority.small(thumb2!.draw)];
    expect(log).toEqual(["start page 1", "start page 2"]);
    page1!.finish();
    await settle();
    expect(log).toEqual(["start page 1", "start page 2"]);
    page2!.fail();
    await settle();
    expect(log).toEqual(["start page 1", "start page 2", "start thumb 1", "start thumb 2"]);
    thumb1!.finish();
    thumb2!.finish();
    expect(await pages).toMatchObject([{ status: "fulfilled" }, { status: "rejected" }]);
    expect(await Promise.all(thumbs)).toEqual(["thumb 1", "thumb 2"]);
  });

  it("a small drawing with no page drawing running starts at once, and its failure reaches its caller", async () => {
    const log: string[] = [];
    const priority = createDrawPriority();
    const thumb = drawing(log, "thumb");
    const result = priority.small(thumb.draw);
    expect(log).toEqual(["start thumb"]);
    thumb.fail();
    await expect(result).rejects.toThrow("thumb");
  });

  it("is shared per document", () => {
    const a = {};
    expect(drawPriorityFor(a)).toBe(drawPriorityFor(a));
    expect(drawPriorityFor(a)).not.toBe(drawPriorityFor({}));
  });
});
