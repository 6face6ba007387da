import { memo, useEffect, useState, type ReactNode } from "react";
import type { PageRenderer } from "../../engine";
import { Spinner } from "../tool-kit";
import { drawPriorityFor } from "./draw-priority";
import { pageFailedText, pageImageAlt, pageLoadingText } from "./viewer-texts";

type Drawing = { kind: "waiting" } | { kind: "ready"; src: string } | { kind: "failed" };

export interface PageBoxProps {
  renderer: PageRenderer;
  index: number;
  top: number;
  width: number;
  height: number;
  /** The page has come near the view: it is drawn from then on. */
  near: boolean;
  overlay: ReactNode;
}

/**
 * One page of the column. It is drawn the first time it comes near the view, at the renderer's
 * own width; zooming only scales the image. Once shown, the image stays until the box is made anew.
 */
export const PageBox = memo(function PageBox({ renderer, index, top, width, height, near, overlay }: PageBoxProps) {
  const [drawing, setDrawing] = useState<Drawing>({ kind: "waiting" });

  useEffect(() => {
    if (!near) return;
    let live = true;
    drawPriorityFor(renderer).page(() => renderer.render(index)).then(
      (src) => live && setDrawing({ kind: "ready", src }),
      () => live && setDrawing({ kind: "failed" }),
    );
    return () => {
      live = false;
    };
  }, [near, renderer, index]);

  return (
    <div
      className="page-box"
      data-page={index}
      style={{ top, width, height, marginLeft: -width / 2 }}
    >
      {drawing.kind === "ready" && (
        <img className="page-box__image" src={drawing.src} alt={pageImageAlt(index)} draggable={false} />
      )}
      {/* Only a page that is being drawn shows the spinner: thousands of idle animations would cost every frame. */}
      {drawing.kind === "waiting" && near && (
        <div className="page-box__status">
          <Spinner />
          {pageLoadingText(index)}
        </div>
      )}
      {drawing.kind === "failed" && <div className="page-box__status page-box__status--failed">{pageFailedText(index)}</div>}
      {overlay != null && <div className="page-box__overlay">{overlay}</div>}
    </div>
  );
});
