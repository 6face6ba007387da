/** Thumbnails of the workspaces are drawn at this width in pixels. */
export const THUMBNAIL_WIDTH = 240;

export interface ThumbnailSource {
  render(index: number, width: number): Promise<string>;
}

/** A picture already drawn for the screen at least this wide serves as a thumbnail (the page strip's does). */
export const HELD_PICTURE_MIN_WIDTH = 180;

/**
 * Thumbnails from the pictures already drawn where there are any (`held` gives one, or nothing
 * when the page has none sharp enough); the others are drawn.
 */
export function preferHeld(
  render: (page: number, width: number) => Promise<string>,
  held: (page: number) => string | undefined,
): (page: number, width: number) => Promise<string> {
  return async (page, width) => held(page) ?? render(page, width);
}

/** Lets the interface handle input between two pages. */
export const yieldToInterface = (): Promise<void> => new Promise((resolve) => setTimeout(resolve, 0));

/** Thumbnails drawn at once: the worker reads the next page while this thread paints one. */
export const THUMBNAILS_AT_ONCE = 2;

/**
 * Draws the pages' thumbnails in page order, `atOnce` at a time, handing each image over as
 * soon as it arrives. A page that fails keeps its placeholder. `cancelled` is asked after every
 * wait, so nothing is handed over once the workspace closed or re-seeded.
 */
export async function drawThumbnails(
  source: ThumbnailSource,
  pageCount: number,
  onImage: (index: number, image: string) => void,
  cancelled: () => boolean,
  pause: () => Promise<void> = yieldToInterface,
  atOnce: number = THUMBNAILS_AT_ONCE,
): Promise<void> {
  let next = 0;
  const drawNext = async (): Promise<void> => {
    while (next < pageCount) {
      if (cancelled()) return;
      const index = next++;
      let image: string | null = null;
      try {
        image = await source.render(index, THUMBNAIL_WIDTH);
      } catch {
        // The tile keeps its spinner; thumbnails fail silently.
      }
      if (cancelled()) return;
      if (image !== null) onImage(index, image);
      if (next < pageCount) await pause();
    }
  };
  await Promise.all(Array.from({ length: Math.max(1, Math.min(atOnce, pageCount)) }, drawNext));
}
