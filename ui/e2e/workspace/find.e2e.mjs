// Find in document: the bar, its count, highlights on the pages, stepping with wrap-around,
// and when Ctrl+F may open it.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { createHarness } from "../support/app.mjs";
import { corpusCopy, drawnPages, needsCorpus, openCorpus, waitForPageAtTop } from "./support/workspace.mjs";
import { openLockedCorpus } from "./support/locked.mjs";

const harness = createHarness();
after(() => harness.close());

const field = (page) => page.getByPlaceholder("Find in document");
const count = (page) => page.locator(".find-bar__count");
const waitForCount = (page, text) =>
  page.waitForFunction((t) => document.querySelector(".find-bar__count")?.textContent === t, text, { timeout: 20000 });

test("matches are counted, highlighted on their pages, and stepped through with wrap-around", needsCorpus, async (t) => {
  const { page, host, pageErrors } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await drawnPages(page).first().waitFor();

  await page.keyboard.press("Control+f");
  await field(page).waitFor();
  assert.equal(await page.evaluate(() => document.activeElement?.placeholder), "Find in document");
  assert.equal(await count(page).textContent(), "");

  // "Firefox" is on page 8 and page 14.
  await field(page).pressSequentially("Firefox");
  assert.equal(await count(page).textContent(), "No results", "nothing counted before the search has run");
  await waitForCount(page, "1 / 2");
  await waitForPageAtTop(page, 7);
  await page.waitForFunction(() => document.querySelector(".viewer-toolbar__pages").textContent === "8 / 14");
  await page.locator('.page-box[data-page="7"] .find-highlight').waitFor();
  const onPage8 = page.locator('.page-box[data-page="7"] .find-highlight');
  assert.equal(await onPage8.count(), 1);
  assert.equal(await onPage8.evaluate((box) => box.classList.contains("is-current")), true);
  const style = await onPage8.evaluate((box) => getComputedStyle(box));
  assert.equal(style.pointerEvents, "none");

  await page.keyboard.press("Enter");
  assert.equal(await count(page).textContent(), "2 / 2");
  await waitForPageAtTop(page, 13);
  await page.keyboard.press("Enter");
  assert.equal(await count(page).textContent(), "1 / 2", "after the last match comes the first");
  await waitForPageAtTop(page, 7);
  await page.keyboard.press("Shift+Enter");
  assert.equal(await count(page).textContent(), "2 / 2", "before the first match comes the last");
  await page.getByRole("button", { name: "Previous (Shift+Enter)" }).click();
  assert.equal(await count(page).textContent(), "1 / 2");
  await page.getByRole("button", { name: "Next (Enter)" }).click();
  assert.equal(await count(page).textContent(), "2 / 2");
  // The highlight stays on its text at another zoom: its share of the page is unchanged.
  const share = () =>
    page.locator('.page-box[data-page="13"] .find-highlight').evaluate((box) => box.offsetLeft / box.parentElement.parentElement.offsetWidth);
  await page.locator('.page-box[data-page="13"] .find-highlight').waitFor();
  const before = await share();
  await page.getByRole("button", { name: "Zoom in" }).click();
  assert.ok(Math.abs((await share()) - before) < 0.002);

  await field(page).press("Escape");
  assert.equal(await field(page).count(), 0);
  assert.equal(await page.locator(".find-highlight").count(), 0);
  assert.deepEqual(pageErrors, []);
});

test("a term of spaces or with no match shows No results, and the arrows stay disabled", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await page.keyboard.press("Control+F");
  await field(page).fill("   ");
  assert.equal(await count(page).textContent(), "No results");
  await page.waitForTimeout(400);
  assert.equal(await count(page).textContent(), "No results");
  await field(page).fill("zebrafishology");
  await page.waitForTimeout(1500);
  assert.equal(await count(page).textContent(), "No results");
  assert.equal(await page.getByRole("button", { name: "Next (Enter)" }).isDisabled(), true);
  assert.equal(await page.getByRole("button", { name: "Previous (Shift+Enter)" }).isDisabled(), true);
  await page.getByRole("button", { name: "Close (Esc)" }).click();
  await page.keyboard.press("Control+f");
  assert.equal(await field(page).inputValue(), "", "closing forgets the term");
});

test("Ctrl+F opens find only with a document in the plain viewer, not at Home or in a full-screen mode", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await page.getByRole("button", { name: "Open a PDF" }).waitFor();
  await page.keyboard.press("Control+f");
  assert.equal(await field(page).count(), 0, "no document at Home");

  await openCorpus(page, host, "tracemonkey.pdf");
  await page.getByRole("navigation", { name: "Tool rail" }).getByRole("button", { name: "Crop PDF" }).click();
  const cropDock = page.getByRole("complementary", { name: "Crop pages" });
  await cropDock.waitFor();
  await page.keyboard.press("Control+f");
  assert.equal(await field(page).count(), 0, "no find in crop mode");
  await cropDock.getByRole("button", { name: "Close" }).click();
  await page.keyboard.press("Control+f");
  await field(page).waitFor();
  // Pressed again, the field takes focus back with its text selected.
  await field(page).fill("trace");
  await page.locator(".page-viewer").click();
  await page.keyboard.press("Control+f");
  const selection = await page.evaluate(() => {
    const input = document.activeElement;
    return input?.placeholder === "Find in document" ? input.value.slice(input.selectionStart, input.selectionEnd) : null;
  });
  assert.equal(selection, "trace");
});

test("find reads a document opened with a password", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openLockedCorpus(page, host);
  await drawnPages(page).first().waitFor();

  await page.keyboard.press("Control+f");
  await field(page).pressSequentially("Issue 6010");
  await waitForCount(page, "1 / 1");
  await page.locator('.page-box[data-page="0"] .find-highlight').waitFor();
});
