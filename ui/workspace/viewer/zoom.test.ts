import { describe, expect, it } from "vitest";
import { clampZoom, zoomIn, zoomLabel, zoomOut } from "./zoom";

describe("zoom steps", () => {
  it("walks from fit width up to 400 % in steps of 15 %", () => {
    const seen: number[] = [];
    for (let z = 1; z < 4; z = zoomIn(z)) seen.push(z);
    expect(seen.slice(0, 4)).toEqual([1, 1.15, 1.3, 1.45]);
    expect(seen.at(-1)).toBe(3.85);
    expect(zoomIn(3.85)).toBe(4);
  });

  it("walks down from fit width to 25 %", () => {
    const seen: number[] = [];
    let z = 1;
    for (let i = 0; i < 6; i++) seen.push((z = zoomOut(z)));
    expect(seen).toEqual([0.85, 0.7, 0.55, 0.4, 0.25, 0.25]);
  });

  it.each([
    ["zoom out from 0.3", zoomOut(0.3), 0.25],
    ["zoom in from 3.9", zoomIn(3.9), 4],
    ["zoom in at the top", zoomIn(4), 4],
    ["zoom in then out", zoomOut(zoomIn(1.3)), 1.3],
    ["clamp far below", clampZoom(0.01), 0.25],
    ["clamp NaN", clampZoom(Number.NaN), 1],
  ])("%s gives %d", (_, got, expected) => {
    expect(got).toBe(expected);
  });

  it.each([
    [1, "100%"],
    [1.15, "115%"],
    [0.25, "25%"],
    [1.3 + 0.15, "145%"],
    [0.555, "56%"],
  ])("labels %d as %s", (zoom, label) => {
    expect(zoomLabel(zoom)).toBe(label);
  });
});
