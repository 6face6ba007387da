import { useCallback, useLayoutEffect, useRef, useState, type RefObject } from "react";
import { gridWindow, scrollToShow, type GridWindow } from "./gridWindow";

/** The grid's CSS: tiles at least 170 pixels wide, 16 pixels apart, 20 pixels of padding. */
const MIN_TILE_WIDTH = 170;
const GAP = 16;
const PADDING = 20;
/** A tile's height until one has been measured. */
const ESTIMATED_ROW_HEIGHT = 250;
/** Rows this close to the view are mounted, so a short scroll shows tiles at once. */
const MARGIN = 400;

interface Measured {
  innerWidth: number;
  viewHeight: number;
  scrollTop: number;
  rowHeight: number;
}

/**
 * Mounts only the tiles of a long grid that are near its view: thousands of tiles each with
 * four buttons made opening the workspace on a long document slow. Tiles carry their position
 * as `data-position`; `reveal` scrolls a tile's row into view so that it is mounted.
 */
export function useGridWindow<T extends HTMLElement>(grid: RefObject<T | null>, count: number): GridWindow & { reveal(position: number): void } {
  const [measured, setMeasured] = useState<Measured>({ innerWidth: 800, viewHeight: 800, scrollTop: 0, rowHeight: ESTIMATED_ROW_HEIGHT });
  const frame = useRef<number | null>(null);

  const measure = useCallback(() => {
    const element = grid.current;
    if (!element) return;
    const tile = element.querySelector<HTMLElement>("[data-position]");
    const next: Measured = {
      innerWidth: Math.max(0, element.clientWidth - 2 * PADDING),
      // A grid whose height follows its content would mount every tile (and grow with them):
      // it never shows more than the window does.
      viewHeight: Math.min(element.clientHeight, globalThis.innerHeight || element.clientHeight),
      scrollTop: Math.max(0, element.scrollTop - PADDING),
      rowHeight: tile?.offsetHeight || ESTIMATED_ROW_HEIGHT,
    };
    setMeasured((old) =>
      old.innerWidth === next.innerWidth && old.viewHeight === next.viewHeight && old.scrollTop === next.scrollTop && old.rowHeight === next.rowHeight ? old : next,
    );
  }, [grid]);

  useLayoutEffect(() => {
    const element = grid.current;
    if (!element) return;
    measure();
    const onScroll = () => {
      if (frame.current !== null) return;
      frame.current = requestAnimationFrame(() => {
        frame.current = null;
        measure();
      });
    };
    const resize = new ResizeObserver(measure);
    resize.observe(element);
    element.addEventListener("scroll", onScroll, { passive: true });
    return () => {
      resize.disconnect();
      element.removeEventListener("scroll", onScroll);
      if (frame.current !== null) cancelAnimationFrame(frame.current);
      frame.current = null;
    };
  }, [grid, measure]);

  // The first tiles mounted tell the real row height; measured once they exist, not on every render.
  const hasTiles = count > 0;
  useLayoutEffect(() => {
    if (hasTiles) measure();
  }, [hasTiles, measure]);

  const span = gridWindow({ count, ...measured, minTileWidth: MIN_TILE_WIDTH, gap: GAP, margin: MARGIN });
  const reveal = useCallback(
    (position: number) => {
      const element = grid.current;
      if (!element) return;
      const target = scrollToShow(position, span.columns, measured.rowHeight, GAP, Math.max(0, element.scrollTop - PADDING), element.clientHeight);
      if (target !== null) element.scrollTop = target + PADDING;
      measure();
    },
    [grid, span.columns, measured.rowHeight, measure],
  );
  return { ...span, reveal };
}
