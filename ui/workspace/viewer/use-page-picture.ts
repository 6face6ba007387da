import { useEffect, useState } from "react";
import type { DrawnPage, PageRenderer } from "../../engine";
import type { PagePictures, PictureKind } from "./page-pictures";
import { isCancelled, type RenderScheduler, type RenderTicket } from "./render-scheduler";

export type PictureState = { kind: "waiting"; picture: DrawnPage | null } | { kind: "ready"; picture: DrawnPage } | { kind: "failed" };

export interface PictureRequest {
  renderer: PageRenderer;
  pictures: PagePictures<DrawnPage>;
  scheduler: RenderScheduler;
  kind: PictureKind;
  index: number;
  /** Device pixels wide the picture should be. */
  width: number;
  /** Lower starts sooner: the page in view before its neighbours, pages before the strip. */
  priority: number;
  /** Wait this long before asking: a page that only flies past while scrolling is never drawn. */
  delayMs: number;
}

/** A held picture this much narrower than wanted is still shown, and not drawn again. */
const SHARP_ENOUGH = 0.9;

function heldState(held: DrawnPage | undefined, width: number): PictureState {
  if (!held) return { kind: "waiting", picture: null };
  return held.width >= width * SHARP_ENOUGH ? { kind: "ready", picture: held } : { kind: "waiting", picture: held };
}

/**
 * The picture of one page for as long as its box is mounted: the held one at once, otherwise
 * (or when it is too coarse for the size shown) a drawing through the scheduler, cancelled
 * when the box goes away before it is done.
 */
export function usePagePicture({ renderer, pictures, scheduler, kind, index, width, priority, delayMs }: PictureRequest): PictureState {
  const [state, setState] = useState<PictureState>(() => heldState(pictures.get(kind, index), width));

  useEffect(() => {
    const now = heldState(pictures.get(kind, index), width);
    setState((old) => (old.kind === now.kind && "picture" in old && "picture" in now && old.picture === now.picture ? old : now));
    if (now.kind === "ready") return;
    let ticket: RenderTicket<DrawnPage> | null = null;
    let live = true;
    const ask = () => {
      const asked = scheduler.schedule(priority, (signal) => renderer.draw(index, width, signal));
      ticket = asked;
      asked.promise.then(
        (picture) => {
          if (!live) return;
          pictures.put(kind, index, picture);
          setState({ kind: "ready", picture });
        },
        (error: unknown) => {
          if (live && !isCancelled(error)) setState({ kind: "failed" });
        },
      );
    };
    const timer = delayMs > 0 ? setTimeout(ask, delayMs) : null;
    if (timer === null) ask();
    return () => {
      live = false;
      if (timer !== null) clearTimeout(timer);
      ticket?.cancel();
    };
    // The priority and delay matter only when the drawing is asked for.
  }, [renderer, pictures, scheduler, kind, index, width]);

  return state;
}
