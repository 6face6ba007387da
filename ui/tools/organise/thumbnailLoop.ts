/** Thumbnails of the workspaces are drawn at this width in pixels. */
export const THUMBNAIL_WIDTH = 240;

export interface ThumbnailSource {
  render(index: number, width: number): Promise<string>;
}

/** Lets the interface handle input between two pages. */
export const yieldToInterface = (): Promise<void> => new Promise((resolve) => setTimeout(resolve, 0));

/**
 * Draws the pages' thumbnails strictly one after another, in page order, handing each image
 * over as soon as it arrives. A page that fails keeps its placeholder. `cancelled` is asked
 * after every wait, so nothing is handed over once the workspace closed or re-seeded.
 */
export async function drawThumbnails(
  source: ThumbnailSource,
  pageCount: number,
  onImage: (index: number, image: string) => void,
  cancelled: () => boolean,
  pause: () => Promise<void> = yieldToInterface,
): Promise<void> {
  for (let index = 0; index < pageCount; index++) {
    if (cancelled()) return;
    let image: string | null = null;
    try {
      image = await source.render(index, THUMBNAIL_WIDTH);
    } catch {
      // The tile keeps its spinner; thumbnails fail silently.
    }
    if (cancelled()) return;
    if (image !== null) onImage(index, image);
    if (index + 1 < pageCount) {
      await pause();
    }
  }
}
