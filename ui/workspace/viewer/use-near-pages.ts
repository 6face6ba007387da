import { useEffect, useLayoutEffect, useRef, useState, type RefObject } from "react";
import { coalescePerFrame } from "./frame-coalescer";
import { browserFrameClock } from "./frame-clock";
import { pagesNear, type PageBox } from "./page-layout";

type Box = Pick<PageBox, "index" | "top" | "height">;

/** The pages near the view now, for one revision. */
interface NearPages {
  rev: number;
  pages: ReadonlySet<number>;
}

/** Keeps the same set when the same pages are near, so nothing redraws while scrolling within a page. */
function withNear(current: NearPages, rev: number, found: readonly number[]): NearPages {
  if (current.rev === rev && found.length === current.pages.size && found.every((index) => current.pages.has(index))) return current;
  return { rev, pages: new Set(found) };
}

/**
 * Which boxes of a scrolling list are within `margin` pixels of its visible part, worked out
 * from the boxes' positions: at once when the boxes or the view's size change, and at most
 * once per frame while scrolling (`onScrollFrame` runs then too). Only these boxes are mounted.
 */
export function useNearPages(
  scroller: RefObject<HTMLElement | null>,
  boxes: readonly Box[],
  rev: number,
  margin: number,
  onScrollFrame?: (scrollTop: number) => void,
): ReadonlySet<number> {
  const [near, setNear] = useState<NearPages>({ rev, pages: new Set() });
  const latest = useRef({ boxes, rev, margin, onScrollFrame });
  latest.current = { boxes, rev, margin, onScrollFrame };

  const findNear = useRef((element: HTMLElement) => {
    const current = latest.current;
    const found = pagesNear(current.boxes, element.scrollTop, element.clientHeight, current.margin);
    setNear((old) => withNear(old, current.rev, found));
  }).current;

  useLayoutEffect(() => {
    if (scroller.current) findNear(scroller.current);
  }, [scroller, boxes, rev, findNear]);

  useEffect(() => {
    const element = scroller.current;
    if (!element) return;
    const coalescer = coalescePerFrame<number>(browserFrameClock(), (scrollTop) => {
      findNear(element);
      latest.current.onScrollFrame?.(scrollTop);
    });
    const onScroll = () => coalescer.push(element.scrollTop);
    const resize = new ResizeObserver(() => findNear(element));
    element.addEventListener("scroll", onScroll, { passive: true });
    resize.observe(element);
    return () => {
      element.removeEventListener("scroll", onScroll);
      resize.disconnect();
      coalescer.cancel();
    };
  }, [scroller, findNear]);

  return near.rev === rev ? near.pages : EMPTY;
}

const EMPTY: ReadonlySet<number> = new Set();
