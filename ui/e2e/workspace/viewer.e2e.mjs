// The page viewer: lazy drawing, zoom without redrawing, the page indicator and the page strip.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { createHarness } from "../support/app.mjs";
import { drawnPages, needsCorpus, openCorpus, pageIndicator, scrollAndPageTop, scrollViewerToPage, viewer, waitForPageAtTop, zoomLabel } from "./support/workspace.mjs";

const harness = createHarness();
after(() => harness.close());

const drawnIndexes = (page) =>
  drawnPages(page).evaluateAll((canvases) => canvases.map((c) => Number(c.closest(".page-box").dataset.page)).sort((a, b) => a - b));
const mountedIndexes = (page) =>
  page.locator(".page-viewer .page-box").evaluateAll((boxes) => boxes.map((b) => Number(b.dataset.page)).sort((a, b) => a - b));
const stripImages = (page) => page.locator(".page-strip canvas").count();

test("only pages near the view are mounted and drawn; a page seen before shows its picture at once", needsCorpus, async (t) => {
  const { page, host, pageErrors } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey_500pages.pdf");
  await drawnPages(page).first().waitFor();
  await page.waitForTimeout(500);
  // The column is as long as all 500 pages from the start, but holds only the boxes near the view.
  const mounted = await mountedIndexes(page);
  assert.ok(mounted.length >= 1 && mounted.length <= 4 && mounted[0] === 0, `mounted at the start: ${mounted}`);
  const { scrollHeight, clientHeight } = await viewer(page).evaluate((v) => ({ scrollHeight: v.scrollHeight, clientHeight: v.clientHeight }));
  assert.ok(scrollHeight > 400 * clientHeight, `scroll length ${scrollHeight}`);
  const first = await drawnIndexes(page);
  assert.equal(first[0], 0);

  await scrollViewerToPage(page, 250);
  await page.waitForFunction(() => document.querySelector('.page-viewer canvas[aria-label="Page 251"]'));
  await page.waitForTimeout(500);
  const later = await mountedIndexes(page);
  assert.deepEqual(later.filter((index) => index < 247 || index > 254), [], `boxes mounted away from the view: ${later}`);
  assert.ok((await drawnIndexes(page)).includes(250));
  // The strip draws only what is near its own visible area.
  assert.ok((await stripImages(page)) <= 8, `strip images: ${await stripImages(page)}`);

  // Back at the start, page 1 is still held: its box is mounted with its picture, never a spinner.
  await page.evaluate(() => (document.querySelector(".page-viewer").scrollTop = 0));
  await page.locator('.page-box[data-page="0"]').waitFor();
  const shownAtOnce = await page.evaluate(() => {
    const box = document.querySelector('.page-box[data-page="0"]');
    return [!!box.querySelector('canvas[aria-label="Page 1"]'), !!box.querySelector(".page-box__status")];
  });
  assert.deepEqual(shownAtOnce, [true, false]);
  assert.deepEqual(pageErrors, []);
});

test("zoom moves in steps between 25 % and 400 %, keeps 240 pixels at least, and shows the drawn page at once", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t, { viewport: { width: 1000, height: 800 } });
  await openCorpus(page, host, "tracemonkey.pdf");
  await drawnPages(page).first().waitFor();
  const width = () => page.locator('.page-box[data-page="0"]').evaluate((box) => box.getBoundingClientRect().width);
  const available = await viewer(page).evaluate((element) => element.clientWidth - 56);
  assert.equal(await zoomLabel(page).textContent(), "100%");
  assert.ok(Math.abs((await width()) - available) < 1, "fit width fills the room for pages");

  const zoomIn = page.getByRole("button", { name: "Zoom in" });
  const zoomOut = page.getByRole("button", { name: "Zoom out" });
  const labels = [];
  for (let i = 0; i < 3; i++) {
    await zoomIn.click();
    labels.push(await zoomLabel(page).textContent());
  }
  assert.deepEqual(labels, ["115%", "130%", "145%"]);
  assert.ok(Math.abs((await width()) - available * 1.45) < 1);

  for (let i = 0; i < 30; i++) await zoomIn.click();
  assert.equal(await zoomLabel(page).textContent(), "400%");
  for (let i = 0; i < 40; i++) await zoomOut.click();
  assert.equal(await zoomLabel(page).textContent(), "25%");
  // A quarter of this narrow viewer is less than 240 pixels: pages keep that much.
  assert.ok(available * 0.25 < 240);
  assert.ok(Math.abs((await width()) - 240) < 1, `width at 25 %: ${await width()}`);

  await page.getByRole("button", { name: "Fit width" }).click();
  assert.equal(await zoomLabel(page).textContent(), "100%");
  assert.ok(Math.abs((await width()) - available) < 1);
  // Whatever was drawn meanwhile, page 1 is sharp at the width it is shown.
  await page.waitForFunction((w) => document.querySelector('.page-viewer canvas[aria-label="Page 1"]')?.width >= w, available);
  const drawnWidth = await drawnPages(page).first().evaluate((canvas) => canvas.width);
  assert.ok(drawnWidth >= available && drawnWidth <= 2400, `drawn ${drawnWidth} pixels wide for ${available}`);

  // Zooming in shows the held drawing at once, scaled, until one sharp enough is ready.
  await zoomIn.click();
  await zoomIn.click();
  assert.equal(await page.locator('.page-box[data-page="0"] .page-box__status').count(), 0);
  await page.waitForFunction(() => {
    const canvas = document.querySelector('.page-viewer canvas[aria-label="Page 1"]');
    return canvas && canvas.width >= 0.9 * canvas.closest(".page-box").getBoundingClientRect().width;
  });
});

test("the page indicator follows the scroll, and a page-strip pick brings that page to the top", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await drawnPages(page).first().waitFor();
  assert.equal(await pageIndicator(page).textContent(), "1 / 14");

  await scrollViewerToPage(page, 4);
  await page.waitForFunction(() => document.querySelector(".viewer-toolbar__pages").textContent === "5 / 14");
  // A position just above a page's top still counts for that page: the nearest top wins.
  await scrollViewerToPage(page, 7);
  await page.evaluate(() => (document.querySelector(".page-viewer").scrollTop -= 100));
  await page.waitForFunction(() => document.querySelector(".viewer-toolbar__pages").textContent === "8 / 14");

  await page.locator(".page-strip").getByRole("button", { name: "Page 2", exact: true }).click();
  await waitForPageAtTop(page, 1);
  await page.waitForFunction(() => document.querySelector(".viewer-toolbar__pages").textContent === "2 / 14");
  assert.equal(await page.locator(".strip-button.is-active").getAttribute("title"), "Page 2");

  // Asking again for the page already shown scrolls back to it.
  await scrollViewerToPage(page, 6);
  await page.locator(".page-strip").getByRole("button", { name: "Page 2", exact: true }).click();
  await waitForPageAtTop(page, 1);
  const { scrollTop, top } = await scrollAndPageTop(page, 1);
  assert.ok(Math.abs(scrollTop - top) < 2);
});

test("portrait and landscape pages share one width and keep their own heights", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "rotation.pdf");
  await drawnPages(page).first().waitFor();
  const sizes = await page.locator(".page-viewer .page-box").evaluateAll((boxes) =>
    boxes.map((box) => [Math.round(box.getBoundingClientRect().width), Math.round(box.getBoundingClientRect().height)]),
  );
  assert.equal(sizes.length, 2);
  assert.equal(sizes[0][0], sizes[1][0]);
  assert.notEqual(sizes[0][1], sizes[1][1]);
});

test("an XFA form shows the notice instead of pages and still reports its page count", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "xfa_issue14315.pdf");
  await page.getByRole("heading", { name: "This is an Adobe XFA form" }).waitFor();
  assert.equal(await page.locator(".page-viewer .page-box").count(), 0);
  assert.equal(await pageIndicator(page).textContent(), "1 / 1");
});

test("the page strip can be hidden and shown again", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await page.getByRole("button", { name: "Hide pages" }).click();
  assert.equal(await page.locator(".page-strip").count(), 0);
  await page.getByRole("button", { name: "Show pages" }).click();
  await page.locator(".page-strip").waitFor();
});
