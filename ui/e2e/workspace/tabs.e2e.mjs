// Document tabs: selection by click and keys, closing, and what a change of tab resets.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { createHarness } from "../support/app.mjs";
import { corpusCopy, needsCorpus, openCorpus } from "./support/workspace.mjs";

const harness = createHarness();
after(() => harness.close());

const tabNames = (page) =>
  page.getByRole("tablist", { name: "Home and open documents" }).getByRole("tab").evaluateAll((tabs) =>
    tabs.map((tab) => `${tab.getAttribute("aria-selected") === "true" ? "*" : ""}${tab.getAttribute("aria-label") ?? tab.textContent}`),
  );
const focusedTab = (page) => page.evaluate(() => document.activeElement?.getAttribute("aria-label") ?? document.activeElement?.textContent);

test("no tabs show on Home until a document is open; then Home and the document, in opening order", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await page.getByRole("button", { name: "Open a PDF" }).waitFor();
  assert.equal(await page.getByRole("tablist", { name: "Home and open documents" }).count(), 0);

  await openCorpus(page, host, "tracemonkey.pdf");
  await openCorpus(page, host, "rotation.pdf");
  assert.deepEqual(await tabNames(page), ["Home", "tracemonkey.pdf", "*rotation.pdf"]);
  // Only the selected tab is in the keyboard's tab order.
  const tabIndexes = await page.getByRole("tablist", { name: "Home and open documents" }).getByRole("tab").evaluateAll((tabs) => tabs.map((tab) => tab.tabIndex));
  assert.deepEqual(tabIndexes, [-1, -1, 0]);
  assert.equal(await page.getByRole("tab", { name: "Home" }).getAttribute("title"), "Home: recent files, your Drive and all tools");

  await page.getByRole("button", { name: "Add a document" }).click();
  assert.deepEqual(await tabNames(page), ["*Home", "tracemonkey.pdf", "rotation.pdf"]);
  await page.getByRole("button", { name: "Open a PDF" }).waitFor();
  await page.getByRole("tab", { name: "tracemonkey.pdf" }).click();
  assert.deepEqual(await tabNames(page), ["Home", "*tracemonkey.pdf", "rotation.pdf"]);
});

test("arrow keys wrap through Home, Home and End jump, and focus follows the selection", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await page.getByRole("tab", { name: "Home" }).click();
  assert.deepEqual(await tabNames(page), ["*Home", "tracemonkey.pdf"]);

  const steps = [
    ["ArrowLeft", ["Home", "*tracemonkey.pdf"]],
    ["ArrowRight", ["*Home", "tracemonkey.pdf"]],
    ["ArrowRight", ["Home", "*tracemonkey.pdf"]],
    ["ArrowRight", ["*Home", "tracemonkey.pdf"]],
  ];
  await page.getByRole("tab", { name: "Home" }).focus();
  for (const [key, expected] of steps) {
    await page.keyboard.press(key);
    assert.deepEqual(await tabNames(page), expected, `after ${key}`);
    assert.equal(await focusedTab(page), expected.find((name) => name.startsWith("*")).slice(1).trim());
  }

  await openCorpus(page, host, "rotation.pdf");
  await openCorpus(page, host, "hello_world_rotated.pdf");
  await page.getByRole("tab", { name: "rotation.pdf" }).focus();
  await page.keyboard.press("End");
  assert.deepEqual(await tabNames(page), ["Home", "tracemonkey.pdf", "rotation.pdf", "*hello_world_rotated.pdf"]);
  await page.keyboard.press("Home");
  assert.deepEqual(await tabNames(page), ["*Home", "tracemonkey.pdf", "rotation.pdf", "hello_world_rotated.pdf"]);
  // Other keys are left alone.
  await page.keyboard.press("a");
  assert.deepEqual(await tabNames(page), ["*Home", "tracemonkey.pdf", "rotation.pdf", "hello_world_rotated.pdf"]);
});

test("Delete closes a clean document at once, asks about a dirty one, and does nothing on Home", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await openCorpus(page, host, "rotation.pdf");
  // Make the first document dirty, as a tool would.
  await page.getByRole("tab", { name: "tracemonkey.pdf" }).click();
  const replacement = await corpusCopy(host, "hello_world_rotated.pdf", "replacement.pdf");
  await page.evaluate((path) => window.__quilletTest.replaceActiveWithFile(path), replacement);
  await page.getByRole("tab", { name: "tracemonkey.pdf, unsaved changes" }).waitFor();

  await page.getByRole("tab", { name: "Home" }).click();
  await page.keyboard.press("Delete");
  await page.keyboard.press("Backspace");
  assert.deepEqual(await tabNames(page), ["*Home", "tracemonkey.pdf, unsaved changes", "rotation.pdf"]);

  await page.getByRole("tab", { name: "rotation.pdf" }).focus();
  await page.keyboard.press("Delete");
  assert.deepEqual(await tabNames(page), ["*Home", "tracemonkey.pdf, unsaved changes"]);

  await page.getByRole("tab", { name: "tracemonkey.pdf, unsaved changes" }).focus();
  await page.keyboard.press("Backspace");
  const dialog = page.getByRole("dialog", { name: "Unsaved changes" });
  await dialog.waitFor();
  assert.match(await dialog.textContent(), /“tracemonkey\.pdf” has changes you haven’t saved to a file\. Close it and lose them\?/);
  await dialog.getByRole("button", { name: "Cancel" }).click();
  assert.deepEqual(await tabNames(page), ["Home", "*tracemonkey.pdf, unsaved changes"]);
});

test("the close button closes its document without selecting it", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await openCorpus(page, host, "rotation.pdf");
  const close = page.getByRole("button", { name: "Close tracemonkey.pdf" });
  assert.equal(await close.getAttribute("title"), "Close");
  await close.click();
  assert.deepEqual(await tabNames(page), ["Home", "*rotation.pdf"]);
});

test("switching to another tab closes an open tool panel and the find bar", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await openCorpus(page, host, "rotation.pdf");
  await page.getByRole("button", { name: "Merge PDF" }).click();
  await page.getByRole("complementary", { name: "Merge PDF" }).waitFor();
  await page.keyboard.press("Control+f");
  await page.getByPlaceholder("Find in document").fill("Rotated");

  await page.getByRole("tab", { name: "tracemonkey.pdf" }).click();
  await page.getByRole("complementary", { name: "Pages" }).waitFor();
  assert.equal(await page.getByRole("complementary", { name: "Merge PDF" }).count(), 0);
  assert.equal(await page.getByPlaceholder("Find in document").count(), 0);

  // Reopened, the bar starts empty.
  await page.keyboard.press("Control+f");
  assert.equal(await page.getByPlaceholder("Find in document").inputValue(), "");
});
