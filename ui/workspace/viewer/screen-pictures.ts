import type { DrawnPage, PageRenderer } from "../../engine";
import { createPictureRegistry, type PagePictures } from "./page-pictures";
import { createRenderScheduler, type RenderScheduler } from "./render-scheduler";

/**
 * Pixels of drawn pages kept per open document. A page 1200 pixels wide takes about 7 MB, a
 * strip image 0.2 MB: enough for the pages around the view and the strip around it.
 */
export const PICTURE_BUDGET_BYTES = 160 * 1024 * 1024;
/** Documents whose pictures are kept; switching back to one of them shows its pages at once. */
export const DOCUMENTS_WITH_PICTURES = 3;

// A picture that is on screen stays alive after the store forgets it; its box frees it when it goes.
const registry = createPictureRegistry<DrawnPage>(PICTURE_BUDGET_BYTES, DOCUMENTS_WITH_PICTURES, (picture) => picture.canvas.isConnected);

/** The drawn pages of one revision of one document. */
export function screenPicturesFor(documentId: string, rev: number): PagePictures<DrawnPage> {
  return registry.picturesFor(documentId, rev);
}

/** Frees the pictures of documents that are no longer open. */
export function keepScreenPicturesOnly(documentIds: readonly string[]): void {
  registry.keepOnly(documentIds);
}

const schedulers = new WeakMap<PageRenderer, RenderScheduler>();

/** One scheduler per loaded document: the viewer, its strip and the page tools share its places. */
export function renderSchedulerFor(renderer: PageRenderer): RenderScheduler {
  let scheduler = schedulers.get(renderer);
  if (!scheduler) {
    scheduler = createRenderScheduler();
    schedulers.set(renderer, scheduler);
  }
  return scheduler;
}
