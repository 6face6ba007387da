/** Thumbnails of the workspaces are drawn at this width in pixels. */
export const THUMBNAIL_WIDTH = 240;

/** Draws one page's thumbnail at the given width, as an image URL. */
export type RenderThumbnail = (page: number, width: number) => Promise<string>;

/** A picture already drawn for the screen at least this wide serves as a thumbnail (the page strip's does). */
export const HELD_PICTURE_MIN_WIDTH = 180;

/**
 * Thumbnails from the pictures already drawn where there are any (`held` gives one, or nothing
 * when the page has none sharp enough); the others are drawn.
 */
export function preferHeld(render: RenderThumbnail, held: (page: number) => string | undefined): RenderThumbnail {
  return async (page, width) => held(page) ?? render(page, width);
}

/** Lets the interface handle input between two pages. */
export const yieldToInterface = (): Promise<void> => new Promise((resolve) => setTimeout(resolve, 0));

/** Thumbnails drawn at once: the worker reads the next page while this thread paints one. */
export const THUMBNAILS_AT_ONCE = 2;

/** The thumbnails of one revision of a document, drawn as the grid asks for them. */
export interface ThumbnailQueue {
  /**
   * The pages wanted now, in the order to draw them. Pages no longer wanted are not started,
   * but a page already being drawn is finished and handed over: a grid that scrolls on and back
   * gets it without a second drawing.
   */
  want(pages: readonly number[]): void;
  /** Nothing more is drawn or handed over. */
  stop(): void;
}

/**
 * Draws each wanted page once, `atOnce` at a time, in the order of the latest `want`, handing
 * each image over as soon as it arrives. A page that fails keeps its placeholder and is not
 * tried again.
 */
export function createThumbnailQueue(
  render: RenderThumbnail,
  onImage: (page: number, image: string) => void,
  pause: () => Promise<void> = yieldToInterface,
  atOnce: number = THUMBNAILS_AT_ONCE,
): ThumbnailQueue {
  let wanted: readonly number[] = [];
  // Pages drawn, failed or being drawn: none of them is started again.
  const started = new Set<number>();
  let drawing = 0;
  let stopped = false;

  const nextPage = (): number | undefined => wanted.find((page) => !started.has(page));

  const drawWhileWanted = async (): Promise<void> => {
    drawing++;
    try {
      for (let page = nextPage(); page !== undefined && !stopped; page = nextPage()) {
        started.add(page);
        let image: string | null = null;
        try {
          image = await render(page, THUMBNAIL_WIDTH);
        } catch {
          // The tile keeps its spinner; thumbnails fail silently.
        }
        if (stopped) return;
        if (image !== null) onImage(page, image);
        if (nextPage() !== undefined) await pause();
      }
    } finally {
      drawing--;
    }
  };

  return {
    want(pages) {
      wanted = pages;
      while (!stopped && drawing < atOnce && nextPage() !== undefined) {
        void drawWhileWanted();
      }
    },
    stop() {
      stopped = true;
    },
  };
}
