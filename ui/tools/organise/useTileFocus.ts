import { useCallback, useEffect, useRef, useState } from "react";

/**
 * Keyboard focus for grid tiles that React moves around: a request names a position, and
 * once the grid has been drawn again the tile standing there takes the focus.
 */
export function useTileFocus<T extends HTMLElement>() {
  const grid = useRef<T>(null);
  const [request, setRequest] = useState<{ position: number } | null>(null);
  useEffect(() => {
    const tile = request ? grid.current?.children[request.position] : undefined;
    if (tile instanceof HTMLElement) tile.focus();
  }, [request]);
  const focusTile = useCallback((position: number) => setRequest({ position }), []);
  return { grid, focusTile };
}
