import { memo, useMemo, useRef } from "react";
import type { DrawnPage, PageRenderer } from "../../engine";
import type { OpenDocument } from "../documents";
import { distanceFromView } from "./page-layout";
import type { PagePictures } from "./page-pictures";
import { SCROLL_SETTLE_MS } from "./page-drawing";
import { layoutStrip, STRIP_NEAR_MARGIN, STRIP_PRIORITY_OFFSET, stripDrawWidth, stripButtonTitle, type StripBox } from "./page-strip";
import { PictureCanvas } from "./PictureCanvas";
import type { RenderScheduler } from "./render-scheduler";
import { renderSchedulerFor, screenPicturesFor } from "./screen-pictures";
import { usePagePicture } from "./use-page-picture";
import { useNearPages } from "./use-near-pages";
import "./viewer.css";

export interface PageStripProps {
  doc: OpenDocument;
  current: number;
  onPick: (index: number) => void;
}

interface StripButtonProps {
  renderer: PageRenderer;
  pictures: PagePictures<DrawnPage>;
  scheduler: RenderScheduler;
  box: StripBox;
  priority: number;
  delayMs: number;
  active: boolean;
  onPick: (index: number) => void;
}

/** One small page, mounted while near the strip's view; a failure leaves the placeholder. */
const StripButton = memo(function StripButton({ renderer, pictures, scheduler, box, priority, delayMs, active, onPick }: StripButtonProps) {
  const { index } = box;
  const state = usePagePicture({ renderer, pictures, scheduler, kind: "strip", index, width: stripDrawWidth(window.devicePixelRatio), priority, delayMs });
  const picture = state.kind === "failed" ? null : state.picture;
  const title = stripButtonTitle(index);
  return (
    <button
      type="button"
      className={active ? "strip-button is-active" : "strip-button"}
      style={{ top: box.top, height: box.height }}
      title={title}
      aria-label={title}
      aria-current={active ? "page" : undefined}
      onClick={() => onPick(index)}
    >
      <span className="strip-button__page">
        {picture && <PictureCanvas picture={picture} pictures={pictures} kind="strip" index={index} className="screen-picture" />}
      </span>
      <span className="strip-button__number">{index + 1}</span>
    </button>
  );
});

/** A small image of every page, for going straight to one; only the buttons near its view are mounted. */
export const PageStrip = memo(function PageStrip({ doc, current, onPick }: PageStripProps) {
  const scroller = useRef<HTMLDivElement>(null);
  const { renderer, rev } = doc;
  const pictures = useMemo(() => screenPicturesFor(doc.id, rev), [doc.id, rev]);
  const scheduler = renderSchedulerFor(renderer);
  const layout = useMemo(() => layoutStrip(renderer.meta), [renderer]);
  const scrolled = useRef(false);
  // The strip scrolls inside the rail: "near" is measured against the strip's own visible part.
  const near = useNearPages(scroller, layout.boxes, rev, STRIP_NEAR_MARGIN, () => {
    scrolled.current = true;
    renderer.inUse?.();
  });
  const element = scroller.current;
  return (
    <div ref={scroller} className="page-strip">
      <div className="page-strip__column" style={{ height: layout.height }}>
        {[...near].map((index) => {
          const box = layout.boxes[index];
          if (!box) return null;
          const distance = element ? distanceFromView(box, element.scrollTop, element.clientHeight) : box.top;
          return (
            <StripButton
              key={`${rev}:${box.index}`}
              renderer={renderer}
              pictures={pictures}
              scheduler={scheduler}
              box={box}
              priority={STRIP_PRIORITY_OFFSET + distance}
              delayMs={scrolled.current ? SCROLL_SETTLE_MS : 0}
              active={box.index === current}
              onPick={onPick}
            />
          );
        })}
      </div>
    </div>
  );
});
