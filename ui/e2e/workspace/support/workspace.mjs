// Helpers for the workspace tests: real corpus PDFs copied into the fake host's temp folder
// and opened the way files reach the window from outside.
import { copyFile } from "node:fs/promises";
import { join } from "node:path";

export { corpusDir, needsCorpus } from "../../support/corpus.mjs";
import { corpusDir } from "../../support/corpus.mjs";

/** Copies a corpus file into the host's folder (optionally under another name) and gives its path. */
export async function corpusCopy(host, name, as = name) {
  const path = join(host.dir, as);
  await copyFile(join(corpusDir, name), path);
  return path;
}

/** Opens a corpus file as a second launch would hand it over, and waits for its tab to be selected. */
export async function openCorpus(page, host, name, as = name) {
  const path = await corpusCopy(host, name, as);
  await host.emit("open-file", path);
  await page.getByRole("tab", { name: as, exact: true, selected: true }).waitFor({ timeout: 30000 });
  return path;
}

export const viewer = (page) => page.locator(".page-viewer");
export const drawnPages = (page) => page.locator(".page-viewer canvas[aria-label^='Page ']");
export const pageIndicator = (page) => page.locator(".viewer-toolbar__pages");
export const zoomLabel = (page) => page.locator(".viewer-toolbar__zoom");

/**
 * Scrolls the viewer so that the page with this zero-based index has its top at the viewer's top.
 * Only boxes near the view are mounted: a far page is first approached by its share of the length.
 */
export function scrollViewerToPage(page, index) {
  return page.evaluate(async (i) => {
    const scroller = document.querySelector(".page-viewer");
    const box = () => document.querySelector(`.page-viewer .page-box[data-page="${i}"]`);
    const count = Number(document.querySelector(".viewer-toolbar__pages").textContent.split("/")[1]);
    for (let tries = 0; !box() && tries < 100; tries++) {
      scroller.scrollTop = (i / count) * scroller.scrollHeight;
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    scroller.scrollTop = box().offsetTop;
  }, index);
}

/** The viewer's scroll offset and the top of a page box in the column, to compare them. */
export function scrollAndPageTop(page, index) {
  return page.evaluate((i) => {
    const box = document.querySelector(`.page-viewer .page-box[data-page="${i}"]`);
    return { scrollTop: document.querySelector(".page-viewer").scrollTop, top: box.offsetTop };
  }, index);
}

/** Waits until the smooth scroll has brought the page's top to the viewer's top. */
export async function waitForPageAtTop(page, index) {
  await page.waitForFunction((i) => {
    const box = document.querySelector(`.page-viewer .page-box[data-page="${i}"]`);
    const scroller = document.querySelector(".page-viewer");
    return box && Math.abs(scroller.scrollTop - box.offsetTop) < 2;
  }, index);
}
