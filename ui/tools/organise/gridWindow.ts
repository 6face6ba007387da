/** Which tiles of a long wrapping grid to mount: the rows near the view, with the rest as padding. */

export interface GridGeometry {
  /** Tiles in the grid. */
  count: number;
  /** The grid's inner width (without its padding). */
  innerWidth: number;
  /** The narrowest a tile may be, and the gap between tiles in both directions. */
  minTileWidth: number;
  gap: number;
  /** A row's height without the gap. */
  rowHeight: number;
  /** Where the view starts within the grid's content, and how tall it is. */
  scrollTop: number;
  viewHeight: number;
  /** Rows within this many pixels of the view are mounted too. */
  margin: number;
}

export interface GridWindow {
  columns: number;
  /** The first mounted tile and the one after the last. */
  first: number;
  end: number;
  /** Room standing in for the rows above and below the mounted ones. */
  padTop: number;
  padBottom: number;
}

/** As many columns as fit, as CSS `repeat(auto-fill, minmax(min, 1fr))` makes them; at least one. */
export function gridColumns(innerWidth: number, minTileWidth: number, gap: number): number {
  return Math.max(1, Math.floor((innerWidth + gap) / (minTileWidth + gap)));
}

export function gridWindow(g: GridGeometry): GridWindow {
  const columns = gridColumns(g.innerWidth, g.minTileWidth, g.gap);
  const rows = Math.ceil(g.count / columns);
  const pitch = g.rowHeight + g.gap;
  if (rows === 0 || !(pitch > 0)) return { columns, first: 0, end: g.count, padTop: 0, padBottom: 0 };
  const firstRow = Math.max(0, Math.min(rows - 1, Math.floor((g.scrollTop - g.margin) / pitch)));
  const endRow = Math.max(firstRow + 1, Math.min(rows, Math.ceil((g.scrollTop + g.viewHeight + g.margin) / pitch)));
  return {
    columns,
    first: firstRow * columns,
    end: Math.min(g.count, endRow * columns),
    padTop: firstRow * pitch,
    padBottom: (rows - endRow) * pitch,
  };
}

/** Where to scroll so that the tile at `position` is in view (its row's top), or null when it already is. */
export function scrollToShow(position: number, columns: number, rowHeight: number, gap: number, scrollTop: number, viewHeight: number): number | null {
  const pitch = rowHeight + gap;
  const top = Math.floor(position / columns) * pitch;
  if (top >= scrollTop && top + rowHeight <= scrollTop + viewHeight) return null;
  return top < scrollTop ? top : top + rowHeight - viewHeight;
}
