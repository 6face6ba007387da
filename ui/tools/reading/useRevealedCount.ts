import { useEffect, useState } from "react";
import { revealStep } from "./reveal";

/**
 * How many of `texts` are on screen: the first budget's worth at once, then one more step each
 * animation frame, so that a long document never puts all its text on screen in one go. Starts
 * again from the top when `source` (the revision the texts belong to) changes.
 */
export function useRevealedCount(texts: readonly string[], source: unknown): number {
  const [state, setState] = useState({ source, count: 0 });
  const stepped = state.source === source ? state.count : 0;
  const count = stepped > 0 ? Math.min(stepped, texts.length) : revealStep(texts, 0);

  useEffect(() => {
    if (count >= texts.length) return;
    const frame = requestAnimationFrame(() => setState({ source, count: revealStep(texts, count) }));
    return () => cancelAnimationFrame(frame);
  }, [texts, count, source]);

  return count;
}
