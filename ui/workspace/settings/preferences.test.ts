import { describe, expect, it } from "vitest";
import { memoryStorage } from "./test-storage";
import { applyTheme, PALETTES, parseTheme, readTheme, resolvePalette, THEME_KEY } from "./theme";
import { changeScaleBy, parseScale, readScale, scaleLabel, SCALE_STEPS, stepScale } from "./interface-size";

describe("theme", () => {
  it.each([
    ["dark", "dark"],
    ["system", "system"],
    ["light", "light"],
    ["Dark", "light"],
    [" dark", "light"],
    [null, "light"],
  ])("stored %j reads as %s", (stored, theme) => {
    expect(parseTheme(stored)).toBe(theme);
  });

  it("falls back to light when storage cannot be read", () => {
    expect(readTheme(memoryStorage({ [THEME_KEY]: "dark" }, { read: true }).storage)).toBe("light");
    expect(readTheme(null)).toBe("light");
  });

  it.each([
    ["system", true, "dark"],
    ["system", false, "light"],
    ["light", true, "light"],
    ["dark", false, "dark"],
  ] as const)("%s with a dark desktop %s shows the %s palette", (theme, prefersDark, palette) => {
    expect(resolvePalette(theme, prefersDark)).toBe(palette);
  });

  it("sets the root attribute and stores the choice, but not at start-up", () => {
    const { storage, data } = memoryStorage();
    const attrs: Record<string, string> = {};
    const root = { setAttribute: (name: string, value: string) => void (attrs[name] = value) };
    applyTheme("system", root);
    expect(attrs).toEqual({ "data-theme": "system" });
    expect(data.has(THEME_KEY)).toBe(false);
    applyTheme("dark", root, storage);
    expect(attrs["data-theme"]).toBe("dark");
    expect(data.get(THEME_KEY)).toBe("dark");
  });

  it("still applies a theme when storage refuses it", () => {
    const attrs: Record<string, string> = {};
    const { storage } = memoryStorage({}, { write: true });
    expect(() => applyTheme("dark", { setAttribute: (n, v) => void (attrs[n] = v) }, storage)).not.toThrow();
    expect(attrs["data-theme"]).toBe("dark");
  });

  it("defines the same colour variables in both palettes", () => {
    expect(Object.keys(PALETTES.dark)).toEqual(Object.keys(PALETTES.light));
  });
});

describe("interface size", () => {
  it.each([
    ["1.15", 1.15],
    ["0.9", 0.9],
    ["1.2", 1],
    ["", 1],
    ["abc", 1],
    [null, 1],
  ])("stored %j reads as %d", (stored, scale) => {
    expect(parseScale(stored)).toBe(scale);
  });

  it("labels the six steps", () => {
    expect(SCALE_STEPS.map(scaleLabel)).toEqual(["90%", "100%", "115%", "130%", "150%", "175%"]);
  });

  it.each([
    [1, 1, 1.15],
    [1.75, 1, 1.75],
    [0.9, -1, 0.9],
    [1.2, 1, 1.15],
    [1.2, -1, 0.9],
  ] as const)("from %d, a step of %d gives %d", (from, direction, to) => {
    expect(stepScale(from, direction)).toBe(to);
  });

  it("steps from a stored size off the list as if it were 100 %", async () => {
    const { storage, data } = memoryStorage({ "ui-scale": "1.2" });
    const zooms: number[] = [];
    await changeScaleBy(1, { storage, setZoomFactor: (f) => void zooms.push(f) });
    expect(data.get("ui-scale")).toBe("1.15");
    expect(zooms).toEqual([1.15]);
  });

  it("scales the window even when the size cannot be stored, and survives a failing zoom", async () => {
    const { storage } = memoryStorage({}, { write: true });
    const zooms: number[] = [];
    await changeScaleBy(-1, { storage, setZoomFactor: (f) => void zooms.push(f) });
    expect(zooms).toEqual([0.9]);
    await expect(
      changeScaleBy(1, { storage, setZoomFactor: () => Promise.reject("Could not zoom.") }),
    ).resolves.toBeUndefined();
    await expect(
      changeScaleBy(1, {
        storage,
        setZoomFactor: () => {
          throw new Error("no shell");
        },
      }),
    ).resolves.toBeUndefined();
  });

  it("reads 100 % from a storage that throws", () => {
    expect(readScale(memoryStorage({ "ui-scale": "1.5" }, { read: true }).storage)).toBe(1);
  });
});
