import { describe, expect, it } from "vitest";
import { gridColumns, gridWindow, scrollToShow } from "./gridWindow";

const base = { innerWidth: 560, minTileWidth: 170, gap: 16, rowHeight: 234, viewHeight: 750, margin: 0 };

describe("grid window", () => {
  it.each([
    [169, 1],
    [170, 1],
    [355, 1],
    [356, 2],
    [560, 3],
  ])("a grid %i pixels wide holds %i columns", (width, columns) => {
    expect(gridColumns(width, 170, 16)).toBe(columns);
  });

  it("mounts the rows in view, standing padding in for the rest so the scroll length stays right", () => {
    const count = 2000;
    const rows = Math.ceil(count / 3);
    const top = gridWindow({ ...base, count, scrollTop: 0 });
    expect(top).toEqual({ columns: 3, first: 0, end: 9, padTop: 0, padBottom: (rows - 3) * 250 });

    const middle = gridWindow({ ...base, count, scrollTop: 100 * 250 + 10 });
    expect([middle.first, middle.end, middle.padTop]).toEqual([300, 312, 100 * 250]);
    // Mounted rows plus padding always make up the whole grid.
    const mountedRows = (middle.end - middle.first) / 3;
    expect(middle.padTop + mountedRows * 250 + middle.padBottom).toBe(rows * 250);

    const bottom = gridWindow({ ...base, count, scrollTop: rows * 250 });
    expect([bottom.end, bottom.padBottom]).toEqual([2000, 0]);
  });

  it("mounts everything of a short grid, and nothing of an empty one", () => {
    expect(gridWindow({ ...base, count: 5, scrollTop: 0 })).toMatchObject({ first: 0, end: 5, padTop: 0, padBottom: 0 });
    expect(gridWindow({ ...base, count: 0, scrollTop: 0 })).toMatchObject({ first: 0, end: 0 });
  });

  it("scrolls a tile's row into view only when it is not", () => {
    expect(scrollToShow(4, 3, 234, 16, 0, 750)).toBeNull();
    expect(scrollToShow(30, 3, 234, 16, 0, 750)).toBe(10 * 250 + 234 - 750);
    expect(scrollToShow(0, 3, 234, 16, 5000, 750)).toBe(0);
  });
});
