import { describe, expect, it } from "vitest";
import { memoryStorage } from "./test-storage";
import { installScaleShortcuts, scaleShortcutOf, type KeyTarget } from "./size-shortcuts";

describe("scaleShortcutOf", () => {
  it.each([
    [{ key: "=", ctrlKey: true, metaKey: false }, "larger"],
    [{ key: "+", ctrlKey: true, metaKey: false }, "larger"],
    [{ key: "+", ctrlKey: false, metaKey: true }, "larger"],
    [{ key: "-", ctrlKey: true, metaKey: false }, "smaller"],
    [{ key: "_", ctrlKey: true, metaKey: false }, "smaller"],
    [{ key: "0", ctrlKey: true, metaKey: false }, "reset"],
    [{ key: "+", ctrlKey: false, metaKey: false }, null],
    [{ key: "f", ctrlKey: true, metaKey: false }, null],
  ])("%j → %s", (event, shortcut) => {
    expect(scaleShortcutOf(event)).toBe(shortcut);
  });
});

/** Key presses delivered through Node's real EventTarget, as the window delivers them. */
function keyWindow() {
  const target = new EventTarget();
  const press = (key: string, mods: { ctrlKey?: boolean; metaKey?: boolean } = { ctrlKey: true }) => {
    const event = Object.assign(new Event("keydown", { cancelable: true }), {
      key,
      ctrlKey: !!mods.ctrlKey,
      metaKey: !!mods.metaKey,
    });
    target.dispatchEvent(event);
    return event.defaultPrevented;
  };
  return { target: target as unknown as KeyTarget, press };
}

describe("installScaleShortcuts", () => {
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

  it("applies the stored size once without rewriting it, then steps with the keys", async () => {
    const { storage, data } = memoryStorage({ "ui-scale": "1.3" });
    const zooms: number[] = [];
    const { target, press } = keyWindow();
    installScaleShortcuts(target, { storage, setZoomFactor: (f) => void zooms.push(f) });
    await settle();
    expect(zooms).toEqual([1.3]);
    expect(data.get("ui-scale")).toBe("1.3");

    expect(press("+")).toBe(true);
    expect(press("+")).toBe(true);
    expect(press("+")).toBe(true);
    expect(press("0")).toBe(true);
    expect(press("-")).toBe(true);
    await settle();
    expect(zooms).toEqual([1.3, 1.5, 1.75, 1.75, 1, 0.9]);
    expect(data.get("ui-scale")).toBe("0.9");
  });

  it("leaves other keys alone and stops after removal", async () => {
    const { storage } = memoryStorage();
    const zooms: number[] = [];
    const { target, press } = keyWindow();
    const remove = installScaleShortcuts(target, { storage, setZoomFactor: (f) => void zooms.push(f) });
    expect(press("+", {})).toBe(false);
    expect(press("p")).toBe(false);
    remove();
    expect(press("+")).toBe(false);
    await settle();
    expect(zooms).toEqual([1]);
  });
});
