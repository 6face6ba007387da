import { describe, expect, it } from "vitest";
import { createByteLru } from "../../engine/cache/byte-lru";
import { createPagePictures, createPictureRegistry, pictureBytes, type HeldPicture } from "./page-pictures";

function picture(width: number, height: number) {
  const held = { width, height, released: 0, release: () => void (held.released += 1) };
  return held;
}

describe("byte-bounded store", () => {
  it("never holds more than its budget, forgetting the least recently used first", () => {
    const released: string[] = [];
    const store = createByteLru<string>(100, (_, key) => released.push(key));
    const sizes = [30, 50, 10, 40, 70, 5, 100, 1, 60];
    sizes.forEach((bytes, i) => {
      store.set(`k${i}`, `v${i}`, bytes);
      expect(store.bytes).toBeLessThanOrEqual(100);
      if (i === 2) store.get("k0");
    });
    // k0 was used after k2, so k2 goes before it.
    expect(released.slice(0, 3)).toEqual(["k1", "k2", "k0"]);
    expect(store.has("k8")).toBe(true);
  });

  it("does not hold a value larger than the whole budget, and releases it", () => {
    const released: string[] = [];
    const store = createByteLru<string>(100, (value) => released.push(value));
    store.set("small", "s", 10);
    expect(store.set("huge", "h", 101)).toBe(false);
    expect([store.has("huge"), store.has("small"), store.bytes, released]).toEqual([false, true, 10, ["h"]]);
  });

  it("replacing a key releases the old value once and counts only the new one", () => {
    const released: string[] = [];
    const store = createByteLru<string>(100, (value) => released.push(value));
    store.set("k", "old", 60);
    store.set("k", "new", 70);
    expect([store.bytes, store.peek("k"), released]).toEqual([70, "new", ["old"]]);
  });
});

describe("page pictures", () => {
  it("frees forgotten pictures unless they are on screen", () => {
    const shown = new Set<HeldPicture>();
    const first = picture(10, 10);
    const second = picture(10, 10);
    const pictures = createPagePictures(3, pictureBytes(first), (p) => shown.has(p));
    pictures.put("page", 0, first);
    shown.add(first);
    pictures.put("page", 1, second);
    expect([pictures.get("page", 0), pictures.holds("page", 1, second), first.released]).toEqual([undefined, true, 0]);
    pictures.put("strip", 1, picture(10, 10));
    expect(second.released).toBe(1);
  });

  it("a document's newer revision frees the older one's pictures; documents beyond the limit are freed", () => {
    const registry = createPictureRegistry<ReturnType<typeof picture>>(1000, 2);
    const old = picture(5, 5);
    registry.picturesFor("a", 1).put("page", 0, old);
    const newer = registry.picturesFor("a", 2);
    expect([old.released, newer.get("page", 0)]).toEqual([1, undefined]);

    const kept = picture(5, 5);
    newer.put("page", 0, kept);
    registry.picturesFor("b", 1).put("page", 0, picture(5, 5));
    registry.picturesFor("c", 1);
    expect(kept.released).toBe(1);
    registry.picturesFor("b", 1);
    registry.keepOnly(["c"]);
    expect(registry.picturesFor("b", 1).get("page", 0)).toBeUndefined();
  });
});
