import { memo, useEffect, useMemo, useRef, useState } from "react";
import type { PageRenderer } from "../../engine";
import type { OpenDocument } from "../documents";
import { drawPriorityFor } from "./draw-priority";
import { layoutStrip, STRIP_NEAR_MARGIN, STRIP_RENDER_WIDTH, stripButtonTitle, type StripBox } from "./page-strip";
import { useNearPages } from "./use-near-pages";
import "./viewer.css";

export interface PageStripProps {
  doc: OpenDocument;
  current: number;
  onPick: (index: number) => void;
}

interface StripButtonProps {
  renderer: PageRenderer;
  box: StripBox;
  active: boolean;
  near: boolean;
  onPick: (index: number) => void;
}

/** One small page; its image is drawn once it has come near, and a failure leaves the placeholder. */
const StripButton = memo(function StripButton({ renderer, box, active, near, onPick }: StripButtonProps) {
  const [src, setSrc] = useState<string | null>(null);
  const { index } = box;

  useEffect(() => {
    if (!near) return;
    let live = true;
    drawPriorityFor(renderer).small(() => renderer.render(index, STRIP_RENDER_WIDTH)).then(
      (image) => live && setSrc(image),
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, [near, renderer, index]);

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
      <span className="strip-button__page">{src && <img src={src} alt="" draggable={false} />}</span>
      <span className="strip-button__number">{index + 1}</span>
    </button>
  );
});

/** A small image of every page, for going straight to one. */
export const PageStrip = memo(function PageStrip({ doc, current, onPick }: PageStripProps) {
  const scroller = useRef<HTMLDivElement>(null);
  const { renderer, rev } = doc;
  const layout = useMemo(() => layoutStrip(renderer.meta), [renderer]);
  // The strip scrolls inside the rail: "near" is measured against the strip's own visible part.
  const near = useNearPages(scroller, layout.boxes, rev, STRIP_NEAR_MARGIN);
  return (
    <div ref={scroller} className="page-strip">
      <div className="page-strip__column" style={{ height: layout.height }}>
        {layout.boxes.map((box) => (
          <StripButton
            key={`${rev}:${box.index}`}
            renderer={renderer}
            box={box}
            active={box.index === current}
            near={near.has(box.index)}
            onPick={onPick}
          />
        ))}
      </div>
    </div>
  );
});
