import { memo, useEffect, useLayoutEffect, useMemo, useRef, useState, type ReactNode, type RefObject } from "react";
import type { LinkActions } from "../../engine";
import type { OpenDocument } from "../documents";
import {
  availableWidth,
  COLUMN_PADDING_X,
  distanceFromView,
  layoutColumn,
  NEAR_MARGIN,
  nearestPage,
  pageDisplayWidth,
  type ColumnLayout,
} from "./page-layout";
import type { PageRequest } from "./page-request";
import { PageBox } from "./PageBox";
import { pageDrawWidth, SCROLL_SETTLE_MS } from "./page-drawing";
import { anchorAt, scrollTopFor, smoothScrollStart } from "./scroll-anchor";
import { renderSchedulerFor, screenPicturesFor } from "./screen-pictures";
import { useNearPages } from "./use-near-pages";
import { XfaNotice } from "./XfaNotice";
import { anyModalOpen } from "../dialogs/modal-stack";
import { focusPlaceOf, scrollCommand, scrollTarget } from "../shortcuts/keymap";
import { pointerAnchorAt, scrollForPointerAnchor, wheelZoomSteps, type PointerAnchor } from "./pointer-zoom";
import { zoomIn, zoomOut } from "./zoom";
import "./viewer.css";

export interface PageViewerProps {
  doc: OpenDocument;
  /** 1 makes pages exactly as wide as the room the viewer has for them. */
  zoom: number;
  /** The page the frame last asked to show. */
  scrollToPage: PageRequest | null;
  onPageChange: (index: number) => void;
  onPageCount: (count: number) => void;
  /** What to lay over one page, in that page's displayed pixels. */
  renderOverlay?: (index: number, width: number, height: number) => ReactNode;
  /**
   * Where links lead. With it, pages carry their selectable text and their links; without it
   * (views whose tools own the pointer) they are pictures only.
   */
  links?: LinkActions | null;
  /** Ctrl+wheel asks for a new zoom here; without it the wheel only scrolls. */
  onZoom?: (zoom: number) => void;
}

/** The scroller's inner width, re-measured on every resize; null until first measured. */
function useInnerWidth(ref: RefObject<HTMLElement | null>): number | null {
  const [width, setWidth] = useState<number | null>(null);
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    setWidth(element.clientWidth);
    const observer = new ResizeObserver(() => setWidth(element.clientWidth));
    observer.observe(element);
    return () => observer.disconnect();
  }, [ref]);
  return width;
}

/**
 * Keeps the reading position on the same page when the pages change size (zoom, resize); a
 * zoom with the wheel keeps the point under the pointer instead.
 */
function useKeptPosition(scroller: RefObject<HTMLElement | null>, layout: ColumnLayout, pointer: RefObject<PointerAnchor | null>): void {
  const previous = useRef<ColumnLayout | null>(null);
  useLayoutEffect(() => {
    const element = scroller.current;
    const before = previous.current;
    previous.current = layout;
    const around = pointer.current;
    pointer.current = null;
    if (!element || !before || before.boxes.length !== layout.boxes.length) return;
    const width = layout.boxes[0]?.width;
    if (before.boxes[0]?.width === width) return;
    if (around && width !== undefined) {
      const target = scrollForPointerAnchor(around, layout.boxes, width, element.clientWidth);
      element.scrollTop = target.top;
      element.scrollLeft = target.left;
      return;
    }
    const anchor = anchorAt(before.boxes, element.scrollTop);
    if (anchor) element.scrollTop = scrollTopFor(anchor, layout.boxes);
  }, [scroller, layout, pointer]);
}

/** Ctrl+wheel (and a touchpad's pinch, which arrives as one) zooms in the toolbar's steps. */
function useWheelZoom(
  scroller: RefObject<HTMLElement | null>,
  pointer: RefObject<PointerAnchor | null>,
  current: { zoom: number; layout: ColumnLayout; onZoom?: (zoom: number) => void },
): void {
  const latest = useRef(current);
  latest.current = current;
  useEffect(() => {
    const element = scroller.current;
    if (!element) return;
    let gathered = 0;
    const onWheel = (event: WheelEvent) => {
      const { zoom, layout, onZoom } = latest.current;
      if (!(event.ctrlKey || event.metaKey) || !onZoom) return;
      event.preventDefault();
      const { steps, rest } = wheelZoomSteps(gathered, event.deltaY, event.deltaMode);
      gathered = rest;
      if (steps === 0) return;
      let next = zoom;
      for (let i = 0; i < Math.abs(steps); i++) next = steps > 0 ? zoomIn(next) : zoomOut(next);
      if (next === zoom) return;
      const bounds = element.getBoundingClientRect();
      const width = layout.boxes[0]?.width ?? 0;
      pointer.current = pointerAnchorAt(
        layout.boxes,
        width,
        { top: element.scrollTop, left: element.scrollLeft, width: element.clientWidth },
        event.clientX - bounds.left,
        event.clientY - bounds.top,
      );
      onZoom(next);
    };
    element.addEventListener("wheel", onWheel, { passive: false });
    return () => element.removeEventListener("wheel", onWheel);
  }, [scroller, pointer]);
}

/** Home, End, the page keys, Space and the arrows scroll the pages when no field or control takes them. */
function useScrollKeys(scroller: RefObject<HTMLElement | null>): void {
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      const element = scroller.current;
      if (!element || event.defaultPrevented || anyModalOpen()) return;
      const command = scrollCommand(event, focusPlaceOf(document.activeElement));
      if (command === null) return;
      event.preventDefault();
      const target = scrollTarget(command, {
        top: element.scrollTop,
        left: element.scrollLeft,
        height: element.clientHeight,
        width: element.clientWidth,
        scrollHeight: element.scrollHeight,
        scrollWidth: element.scrollWidth,
      });
      element.scrollTo({ top: target.top, left: target.left });
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [scroller]);
}

const NO_BOXES: ColumnLayout["boxes"] = [];

/** How long a requested smooth scroll may take before it is finished at once. */
const SMOOTH_SCROLL_GRACE_MS = 900;

/**
 * The pages of the active document, one below the other. The column has its full height from
 * the start, but only the boxes near the view are mounted, and each is drawn while it stays
 * there. Memoised: the frame redraws on every page change, the column need not.
 */
export const PageViewer = memo(function PageViewer({ doc, zoom, scrollToPage, onPageChange, onPageCount, renderOverlay, onZoom, links = null }: PageViewerProps) {
  const scroller = useRef<HTMLDivElement>(null);
  const innerWidth = useInnerWidth(scroller);
  const { renderer, rev } = doc;
  const pictures = useMemo(() => screenPicturesFor(doc.id, rev), [doc.id, rev]);
  const scheduler = renderSchedulerFor(renderer);
  const pageWidth = pageDisplayWidth(availableWidth(innerWidth), zoom);
  const drawWidth = pageDrawWidth(pageWidth, window.devicePixelRatio);
  const layout = useMemo(() => layoutColumn(renderer.meta, pageWidth), [renderer, pageWidth]);
  const latestLayout = useRef(layout);
  latestLayout.current = layout;
  const pointer = useRef<PointerAnchor | null>(null);
  useKeptPosition(scroller, layout, pointer);
  useWheelZoom(scroller, pointer, { zoom, layout, onZoom });
  useScrollKeys(scroller);

  // Reported before the first paint, so the toolbar never shows another document's count.
  const pageCount = renderer.meta.length;
  useLayoutEffect(() => onPageCount(pageCount), [pageCount, onPageCount]);
  useLayoutEffect(() => onPageChange(0), [onPageChange]);

  // The current page follows the scroll: the page whose top is nearest the scroll offset.
  const tops = useMemo(() => layout.boxes.map((box) => box.top), [layout]);
  const tracking = useRef({ tops, onPageChange, last: -1 });
  tracking.current.tops = tops;
  tracking.current.onPageChange = onPageChange;
  // Pages shown when the document opens are drawn at once; later ones wait until scrolling
  // has settled on them.
  const scrolled = useRef(false);
  const near = useNearPages(scroller, doc.isXfa ? NO_BOXES : layout.boxes, rev, NEAR_MARGIN, (scrollTop) => {
    scrolled.current = true;
    renderer.inUse?.();
    const page = nearestPage(tracking.current.tops, scrollTop);
    if (page !== -1 && page !== tracking.current.last) {
      tracking.current.last = page;
      tracking.current.onPageChange(page);
    }
  });

  // A requested page comes to the top of the view, smoothly; a long way is jumped over first.
  const seq = scrollToPage?.seq;
  useEffect(() => {
    const element = scroller.current;
    if (!element || !scrollToPage) return;
    const box = layout.boxes[scrollToPage.page];
    if (!box) return;
    const start = smoothScrollStart(element.scrollTop, box.top, element.clientHeight);
    if (start !== null) element.scrollTop = start;
    element.scrollTo({ top: box.top, behavior: "smooth" });
    // WebKitGTK under a plain X server can leave a smooth scroll where it started: once it
    // should long have arrived, a scroll still short of the page is finished at once. The
    // page is looked up again then: a panel opening beside the viewer meanwhile changes the
    // column's width and so every page's place.
    // A scroll that moves away from the page is the user's own (the wheel, the keys, the
    // scroll bar): it ends the request, and the user is not pulled back.
    const page = scrollToPage.page;
    const distance = () => {
      const now = latestLayout.current.boxes[page];
      return now ? Math.abs(element.scrollTop - Math.min(now.top, element.scrollHeight - element.clientHeight)) : 0;
    };
    let closest = distance();
    let measuredWith = latestLayout.current;
    let userMoved = false;
    const onScroll = () => {
      const d = distance();
      if (latestLayout.current !== measuredWith) {
        // A new layout (a panel opening beside the viewer) moves every page: measure afresh.
        measuredWith = latestLayout.current;
        closest = d;
        return;
      }
      if (d > closest + 2) userMoved = true;
      closest = Math.min(closest, d);
    };
    element.addEventListener("scroll", onScroll, { passive: true });
    const finish = window.setTimeout(() => {
      element.removeEventListener("scroll", onScroll);
      if (userMoved) return;
      const now = latestLayout.current.boxes[page];
      if (!now) return;
      const target = Math.min(now.top, element.scrollHeight - element.clientHeight);
      if (Math.abs(element.scrollTop - target) > 2) element.scrollTop = target;
    }, SMOOTH_SCROLL_GRACE_MS);
    return () => {
      window.clearTimeout(finish);
      element.removeEventListener("scroll", onScroll);
    };
    // Only a new request scrolls; a change of layout keeps the reading position instead.
  }, [seq]);

  return (
    <div ref={scroller} className="page-viewer" tabIndex={-1}>
      {doc.isXfa ? (
        <XfaNotice />
      ) : (
        <div className="page-viewer__column" style={{ height: layout.height, minWidth: pageWidth + 2 * COLUMN_PADDING_X }}>
          {[...near].map((index) => {
            const box = layout.boxes[index];
            if (!box) return null;
            const element = scroller.current;
            const distance = element ? distanceFromView(box, element.scrollTop, element.clientHeight) : box.top;
            return (
              <PageBox
                key={`${rev}:${box.index}`}
                renderer={renderer}
                pictures={pictures}
                scheduler={scheduler}
                index={box.index}
                top={box.top}
                width={box.width}
                height={box.height}
                drawWidth={drawWidth}
                priority={distance}
                delayMs={scrolled.current && distance > 0 ? SCROLL_SETTLE_MS : scrolled.current ? SCROLL_SETTLE_MS / 2 : 0}
                overlay={renderOverlay ? renderOverlay(box.index, box.width, box.height) : null}
                links={links}
                scale={box.width / (renderer.meta[box.index]?.wPt || box.width)}
              />
            );
          })}
        </div>
      )}
    </div>
  );
});
