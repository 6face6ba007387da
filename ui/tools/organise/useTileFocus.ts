import { useCallback, useEffect, useRef, useState } from "react";

/**
 * Keyboard focus for grid tiles that React moves around: a request names a position, and
 * once the grid has been drawn again the tile standing there takes the focus. Only the tiles
 * near the view are mounted: `reveal` first brings the position's row into view.
 */
export function useTileFocus<T extends HTMLElement>() {
  const grid = useRef<T>(null);
  const reveal = useRef<(position: number) => void>(() => undefined);
  const [request, setRequest] = useState<{ position: number } | null>(null);
  useEffect(() => {
    if (!request) return;
    const tile = grid.current?.querySelector(`[data-position="${request.position}"]`);
    if (tile instanceof HTMLElement) tile.focus();
  }, [request]);
  const focusTile = useCallback((position: number) => {
    reveal.current(position);
    setRequest({ position });
  }, []);
  return { grid, focusTile, reveal };
}
