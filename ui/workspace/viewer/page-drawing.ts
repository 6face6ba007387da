/** How pages are drawn for the screen. */

/** Drawing widths are rounded up to steps of this many pixels, so a small resize draws nothing again. */
export const DRAW_WIDTH_STEP = 100;
/** Pages are never drawn wider than this: a page 4 times zoomed is scaled up instead of taking 100 MB. */
export const MAX_DRAW_WIDTH = 2400;
/**
 * A page that came near while scrolling is asked for only after this pause: at a fast scroll
 * it has left again by then and is never drawn.
 */
export const SCROLL_SETTLE_MS = 80;

/** Device pixels wide a page shown `displayWidth` CSS pixels wide is drawn. */
export function pageDrawWidth(displayWidth: number, devicePixelRatio: number | undefined): number {
  const ratio = devicePixelRatio && devicePixelRatio > 0 ? devicePixelRatio : 1;
  const wanted = Math.ceil((displayWidth * ratio) / DRAW_WIDTH_STEP) * DRAW_WIDTH_STEP;
  return Math.max(DRAW_WIDTH_STEP, Math.min(MAX_DRAW_WIDTH, wanted));
}
