import { memo, type ReactNode } from "react";
import type { DrawnPage, LinkActions, PageRenderer } from "../../engine";
import { Spinner } from "../tool-kit";
import type { PagePictures } from "./page-pictures";
import { PictureCanvas } from "./PictureCanvas";
import { ReadingLayers } from "./ReadingLayers";
import type { RenderScheduler } from "./render-scheduler";
import { usePagePicture } from "./use-page-picture";
import { pageFailedText, pageImageAlt, pageLoadingText } from "./viewer-texts";

export interface PageBoxProps {
  renderer: PageRenderer;
  pictures: PagePictures<DrawnPage>;
  scheduler: RenderScheduler;
  index: number;
  top: number;
  width: number;
  height: number;
  /** Device pixels wide the page is drawn. */
  drawWidth: number;
  /** Lower is drawn sooner. */
  priority: number;
  /** Wait before asking for a drawing, so pages that only fly past are not drawn. */
  delayMs: number;
  overlay: ReactNode;
  /** Where links lead; with it the page gets its selectable text and its links, without it neither. */
  links?: LinkActions | null;
  /** Displayed pixels per point, for the text and links. */
  scale?: number;
}

/**
 * One page of the column, mounted only while it is near the view. It shows the page's held
 * picture at once, or draws it; the picture is scaled to the box, so zooming shows it at once.
 */
export const PageBox = memo(function PageBox({ renderer, pictures, scheduler, index, top, width, height, drawWidth, priority, delayMs, overlay, links = null, scale = 1 }: PageBoxProps) {
  const state = usePagePicture({ renderer, pictures, scheduler, kind: "page", index, width: drawWidth, priority, delayMs });
  const picture = state.kind === "failed" ? null : state.picture;
  // Text and links only for a page that stayed long enough to be drawn: reading a page's text
  // makes the worker parse its fonts and keep what it parsed, which pages only flown past
  // should not cost, in memory or in time taken from the page in view.
  const readable = picture !== null || state.kind === "failed";

  return (
    <div className="page-box" data-page={index} style={{ top, width, height, marginLeft: -width / 2 }}>
      {picture && <PictureCanvas picture={picture} pictures={pictures} kind="page" index={index} className="page-box__image" label={pageImageAlt(index)} />}
      {state.kind === "waiting" && picture === null && (
        <div className="page-box__status">
          <Spinner />
          {pageLoadingText(index)}
        </div>
      )}
      {state.kind === "failed" && <div className="page-box__status page-box__status--failed">{pageFailedText(index)}</div>}
      {links && renderer.reading && readable && <ReadingLayers reading={renderer.reading} index={index} scale={scale} links={links} delayMs={delayMs} />}
      {overlay != null && <div className="page-box__overlay">{overlay}</div>}
    </div>
  );
});
