/** The page strip's buttons and how eagerly their small images are drawn. */
export const STRIP_BUTTON_WIDTH = 150;
export const STRIP_BUTTON_GAP = 12;
/** Strip images are drawn this wide: small enough to be cheap, sharp enough at 150 pixels. */
export const STRIP_RENDER_WIDTH = 180;
/** Strip buttons are drawn once they come this close to the window's visible area. */
export const STRIP_NEAR_MARGIN = 300;

/** Tooltip of a strip button, and the one-based number in its corner. */
export function stripButtonTitle(index: number): string {
  return `Page ${index + 1}`;
}
