import type { PageMeta } from "../../engine/types";
import { pageDisplayHeight } from "./page-layout";

/** The page strip's buttons and how eagerly their small images are drawn. */
export const STRIP_BUTTON_WIDTH = 150;
export const STRIP_BUTTON_GAP = 12;
/** Strip images are drawn this wide: small enough to be cheap, sharp enough at 150 pixels. */
export const STRIP_RENDER_WIDTH = 180;
/** Strip buttons are mounted and drawn while they are this close to the strip's visible area. */
export const STRIP_NEAR_MARGIN = 300;
/** Strip drawings wait behind every drawing of the viewer's pages. */
export const STRIP_PRIORITY_OFFSET = 1_000_000;

/** Device pixels wide a strip image is drawn: 180, or the button's width at the screen's density if sharper. */
export function stripDrawWidth(devicePixelRatio: number | undefined): number {
  const ratio = devicePixelRatio && devicePixelRatio > 0 ? devicePixelRatio : 1;
  return Math.max(STRIP_RENDER_WIDTH, Math.ceil(STRIP_BUTTON_WIDTH * ratio));
}

/** Tooltip of a strip button, and the one-based number in its corner. */
export function stripButtonTitle(index: number): string {
  return `Page ${index + 1}`;
}

/** Room above the first button and below the last. */
export const STRIP_PADDING_Y = 6;
/** Each button's frame around its page (the active mark), on every side. */
export const STRIP_BUTTON_BORDER = 2;

export interface StripBox {
  index: number;
  top: number;
  height: number;
}

/**
 * Where every strip button stands: its page at 150 pixels wide in the page's own proportions,
 * inside its frame, 12 pixels apart. Laid out before any image exists.
 */
export function layoutStrip(metas: readonly Pick<PageMeta, "wPt" | "hPt">[]): { boxes: StripBox[]; height: number } {
  const boxes: StripBox[] = [];
  let y = STRIP_PADDING_Y;
  metas.forEach((meta, index) => {
    if (index > 0) y += STRIP_BUTTON_GAP;
    const height = pageDisplayHeight(STRIP_BUTTON_WIDTH, meta) + 2 * STRIP_BUTTON_BORDER;
    boxes.push({ index, top: y, height });
    y += height;
  });
  return { boxes, height: y + STRIP_PADDING_Y };
}
