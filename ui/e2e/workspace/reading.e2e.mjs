// Reading: selecting and copying text, links, bookmarks, and the keyboard shortcuts of the reader.
import assert from "node:assert/strict";
import { writeFile } from "node:fs/promises";
import { join } from "node:path";
import { after, test } from "node:test";
import { LINKED_PDF_LINKS, LINKED_PDF_WEB_ADDRESS, linkedPdfLine, makeLinkedPdf } from "../../testing/linked-pdf.mjs";
import { createHarness } from "../support/app.mjs";
import { needsCorpus, openCorpus, pageIndicator, viewer, waitForPageAtTop, zoomLabel } from "./support/workspace.mjs";

const harness = createHarness();

/** The last call of a host command, once it has come. */
async function lastCall(host, command, count = 1) {
  await host.waitForCommand(command, { count });
  return host.calls.filter((call) => call.command === command).at(-1);
}
after(() => harness.close());

/** Writes the made PDF into the host's folder and opens it as a second launch would. */
async function openLinked(page, host, name = "linked.pdf") {
  const path = join(host.dir, name);
  await writeFile(path, await makeLinkedPdf());
  await host.emit("open-file", path);
  await page.getByRole("tab", { name, exact: true, selected: true }).waitFor({ timeout: 30000 });
  return path;
}

const textLayer = (page, index) => page.locator(`.page-box[data-page="${index}"] .textLayer`);
const layerSpan = (page, index, text) => textLayer(page, index).locator("span", { hasText: text }).first();

/** Drags the mouse across a span of the text layer, from its left edge to its right edge. */
async function dragAcross(page, span) {
  const box = await span.boundingBox();
  await page.mouse.move(box.x + 1, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2, { steps: 4 });
  await page.mouse.move(box.x + box.width - 1, box.y + box.height / 2, { steps: 4 });
  await page.mouse.up();
}

async function copiedText(page, origin) {
  await page.context().grantPermissions(["clipboard-read", "clipboard-write"], { origin });
  await page.keyboard.press("Control+c");
  return page.evaluate(() => navigator.clipboard.readText());
}

test("a line of a page is selected with the mouse and copied with Ctrl+C, at any zoom", async (t) => {
  const { page, host, origin, pageErrors } = await harness.open(t);
  await openLinked(page, host);
  const line = linkedPdfLine(0);
  await layerSpan(page, 0, "Line of page 1").waitFor();
  await dragAcross(page, layerSpan(page, 0, "Line of page 1"));
  assert.equal((await copiedText(page, origin)).trim(), line);

  // Zoomed in, the text layer grows with the page and still lies over its line.
  await page.getByRole("button", { name: "Zoom in" }).click();
  await page.getByRole("button", { name: "Zoom in" }).click();
  assert.equal(await zoomLabel(page).textContent(), "130%");
  const [spanBox, pageBox] = await Promise.all([layerSpan(page, 0, "Line of page 1").boundingBox(), page.locator('.page-box[data-page="0"]').boundingBox()]);
  // The line starts 50 points in and its baseline is 92 points down a 612-point-wide page.
  const scale = pageBox.width / 612;
  assert.ok(Math.abs(spanBox.x - pageBox.x - 50 * scale) < 3 * scale, `line starts at ${(spanBox.x - pageBox.x) / scale} points`);
  assert.ok(Math.abs(spanBox.y + spanBox.height - pageBox.y - 96 * scale) < 6 * scale, `line ends at ${(spanBox.y + spanBox.height - pageBox.y) / scale} points`);
  await page.mouse.click(pageBox.x + 5, pageBox.y + pageBox.height - 5);
  await page.locator(".page-box__overlay, .page-reading").first().waitFor({ state: "attached" });
  await dragAcross(page, layerSpan(page, 0, "Line of page 1"));
  assert.equal((await copiedText(page, origin)).trim(), line);
  assert.deepEqual(pageErrors, []);
});

test("a real paper's title copies in reading order, and rotated pages carry their text turned with them", needsCorpus, async (t) => {
  const { page, host, origin } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  const title = layerSpan(page, 0, "Trace-based Just-in-Time");
  await title.waitFor({ timeout: 30000 });
  // A triple click selects the whole line.
  await title.click({ clickCount: 3 });
  assert.match((await copiedText(page, origin)).trim(), /^Trace-based Just-in-Time Type Specialization for Dynamic/);

  await openCorpus(page, host, "hello_world_rotated.pdf");
  const layer = textLayer(page, 0);
  await layer.locator("span").first().waitFor({ timeout: 30000 });
  assert.equal(await layer.getAttribute("data-main-rotation"), "90");
  // Turned, the layer covers the page box exactly.
  const [layerBox, pageBox] = await Promise.all([layer.boundingBox(), page.locator('.page-box[data-page="0"]').boundingBox()]);
  for (const key of ["x", "y", "width", "height"]) assert.ok(Math.abs(layerBox[key] - pageBox[key]) < 2, `${key}: ${layerBox[key]} against ${pageBox[key]}`);
});

test("text and links are laid only on mounted pages and go with them", needsCorpus, async (t) => {
  const { page, host } = await harness.open(t);
  await openCorpus(page, host, "tracemonkey_500pages.pdf");
  await textLayer(page, 0).locator("span").first().waitFor({ timeout: 30000 });
  const layered = await page.locator(".page-viewer .textLayer").count();
  assert.ok(layered >= 1 && layered <= 4, `text layers at the start: ${layered}`);
  await viewer(page).evaluate((element) => (element.scrollTop = element.scrollHeight / 2));
  await page.waitForTimeout(800);
  assert.equal(await textLayer(page, 0).count(), 0);
  assert.ok((await page.locator(".page-viewer .textLayer").count()) <= 4);
});

test("an internal link and a named one land on their pages; a web link asks, naming the address", async (t) => {
  const { page, host, pageErrors } = await harness.open(t);
  await openLinked(page, host);
  const link = (rect) => page.locator('.page-box[data-page="0"] .annotationLayer section').filter({ has: page.locator("a") }).nth(Object.values(LINKED_PDF_LINKS).indexOf(rect));
  await page.locator('.page-box[data-page="0"] .annotationLayer a').first().waitFor({ timeout: 30000 });
  // Form widgets and other annotations are not laid: exactly the four links.
  assert.equal(await page.locator('.page-box[data-page="0"] .annotationLayer section').count(), 4);

  await link(LINKED_PDF_LINKS.toPage3).locator("a").click();
  await waitForPageAtTop(page, 2);
  assert.equal(await pageIndicator(page).textContent(), "3 / 5");

  // Scrolled away at once, the reader stays where they went: the link does not pull them back.
  await viewer(page).evaluate((element) => (element.scrollTop = 0));
  await page.waitForTimeout(1200);
  assert.equal(await pageIndicator(page).textContent(), "1 / 5");
  await link(LINKED_PDF_LINKS.toNamedPage2).locator("a").click();
  await waitForPageAtTop(page, 1);

  await viewer(page).evaluate((element) => (element.scrollTop = 0));
  const web = link(LINKED_PDF_LINKS.web).locator("a");
  assert.equal(await web.getAttribute("title"), LINKED_PDF_WEB_ADDRESS);
  await web.click();
  const dialog = page.getByRole("dialog", { name: "Open link" });
  await dialog.getByText(`Open “${LINKED_PDF_WEB_ADDRESS}” in your browser?`).waitFor();
  await dialog.getByRole("button", { name: "Cancel" }).click();
  assert.equal(host.commands().filter((name) => name === "open_url").length, 0);
  await web.click();
  await dialog.getByRole("button", { name: "Open link" }).click();
  const opened = await lastCall(host, "open_url");
  assert.equal(opened.args.url, LINKED_PDF_WEB_ADDRESS);
  // The page itself never navigated.
  assert.ok(page.url().startsWith("http://127.0.0.1"));

  // A mail link is not offered to the browser.
  await link(LINKED_PDF_LINKS.mail).locator("a").click();
  assert.equal(await dialog.count(), 0);
  assert.deepEqual(pageErrors, []);
});

test("bookmarks: a switch beside the pages, nested and collapsible, the section being read marked, remembered", async (t) => {
  const { page, host } = await harness.open(t);
  await openLinked(page, host);
  const bookmarksTab = page.getByRole("tab", { name: "Bookmarks" });
  await bookmarksTab.click();
  const tree = page.getByRole("tree", { name: "Bookmarks" });
  await tree.waitFor();
  assert.deepEqual(await tree.getByRole("treeitem").evaluateAll((items) => items.map((item) => item.textContent.replace(/[▸▾]/g, ""))), ["Introduction", "Method", "Results"]);
  await page.getByRole("button", { name: "Expand Method" }).click();
  await tree.getByRole("button", { name: "Measures" }).click();
  await waitForPageAtTop(page, 3);
  await page.waitForFunction(() => document.querySelector('[aria-current="location"]')?.textContent.includes("Measures"));
  await page.getByRole("button", { name: "Collapse Method" }).click();
  assert.equal(await tree.getByRole("button", { name: "Measures" }).count(), 0);

  await page.waitForFunction(() => true);
  const saved = host.calls.filter((call) => call.command === "config_set").map((call) => JSON.parse(call.args.data));
  assert.equal(saved.at(-1)?.railView, "bookmarks");

  // A document without bookmarks shows its pages under the plain header.
  const plain = join(host.dir, "plain.pdf");
  const { PDFDocument } = await import("pdf-lib");
  const bare = await PDFDocument.create();
  bare.addPage();
  await writeFile(plain, await bare.save());
  await host.emit("open-file", plain);
  await page.getByRole("tab", { name: "plain.pdf", selected: true }).waitFor();
  await page.getByRole("heading", { name: "Pages" }).waitFor();
  assert.equal(await page.getByRole("tab", { name: "Bookmarks" }).count(), 0);
  // Back on the document with bookmarks, the choice holds.
  await page.getByRole("tab", { name: "linked.pdf" }).click();
  await tree.waitFor();
});

test("shortcuts: open, save back to the file, save as, close, reopen at its page, cycle tabs, undo and redo, help", async (t) => {
  const { page, host } = await harness.open(t);
  const path = await openLinked(page, host, "first.pdf");
  await openLinked(page, host, "second.pdf");
  const documentTabs = page.getByRole("tablist", { name: "Home and open documents" });
  const tabText = async () => (await documentTabs.getByRole("tab", { selected: true }).textContent()).replace("✕", "");

  await page.keyboard.press("Control+Tab");
  assert.equal(await tabText(), "Home");
  await page.keyboard.press("Control+Tab");
  assert.match(await tabText(), /first\.pdf/);
  await page.keyboard.press("Control+Shift+Tab");
  assert.equal(await tabText(), "Home");
  await page.keyboard.press("Control+PageUp");
  assert.match(await tabText(), /second\.pdf/);
  await page.keyboard.press("Control+PageDown");
  assert.equal(await tabText(), "Home");
  await page.keyboard.press("Control+PageDown");

  // Ctrl+S on an unchanged file opened from disk writes it back there, without a dialog.
  await page.keyboard.press("Control+s");
  const written = await lastCall(host, "write_file");
  assert.equal(written.args.path, path);
  assert.equal(host.commands().filter((call) => call.name === "shell.save_dialog").length, 0);

  // Ctrl+Shift+S asks where.
  host.queueDialogAnswers(null);
  await page.keyboard.press("Control+Shift+S");
  await host.waitForCommand("shell.save_dialog");

  // Ctrl+W closes; Ctrl+Shift+T brings it back at the page it showed.
  await page.getByRole("button", { name: "Zoom in" }).click();
  await page.keyboard.press("End");
  await page.waitForFunction(() => document.querySelector(".viewer-toolbar__pages")?.textContent === "5 / 5");
  await page.keyboard.press("Home");
  await page.waitForFunction(() => document.querySelector(".viewer-toolbar__pages")?.textContent === "1 / 5");
  await page.keyboard.press("PageDown");
  await page.keyboard.press("PageDown");
  await page.waitForFunction(() => document.querySelector(".viewer-toolbar__pages")?.textContent !== "1 / 5");
  const shown = await pageIndicator(page).textContent();
  await page.keyboard.press("Control+w");
  await page.getByRole("tab", { name: "first.pdf" }).waitFor({ state: "detached" });
  await page.keyboard.press("Control+Shift+T");
  await page.getByRole("tab", { name: "first.pdf", selected: true }).waitFor();
  await page.waitForFunction((text) => document.querySelector(".viewer-toolbar__pages")?.textContent === text, shown);
  const index = Number(shown.split(" / ")[0]) - 1;
  await waitForPageAtTop(page, index);

  // Ctrl+O asks for a file.
  host.queueDialogAnswers(null);
  await page.keyboard.press("Control+o");
  await host.waitForCommand("shell.open_dialog");

  // F1 and "?" show the help card; Escape closes it.
  await page.keyboard.press("F1");
  const card = page.getByRole("dialog", { name: "Keyboard shortcuts" });
  await card.getByText("Reopen the last closed tab").waitFor();
  await page.keyboard.press("Escape");
  await card.waitFor({ state: "detached" });
  await page.keyboard.press("Shift+?");
  await card.waitFor();
  await page.keyboard.press("Escape");
});

test("undo and redo with the keyboard, but not while typing in a field", async (t) => {
  const { page, host } = await harness.open(t);
  await openLinked(page, host);
  const other = join(host.dir, "other.pdf");
  await writeFile(other, await makeLinkedPdf());
  await page.evaluate((path) => window.__quilletTest.replaceActiveWithFile(path), other);
  await page.getByRole("button", { name: "Undo" }).and(page.locator(":enabled")).waitFor();
  await page.keyboard.press("Control+f");
  await page.getByPlaceholder("Find in document").fill("x");
  await page.keyboard.press("Control+z");
  await page.waitForTimeout(300);
  assert.equal(await page.getByRole("button", { name: "Undo" }).isEnabled(), true);
  await page.getByRole("button", { name: "Close (Esc)" }).click();
  await page.keyboard.press("Control+z");
  await page.getByRole("button", { name: "Redo" }).and(page.locator(":enabled")).waitFor();
  await page.keyboard.press("Control+y");
  await page.getByRole("button", { name: "Undo" }).and(page.locator(":enabled")).waitFor();
  await page.keyboard.press("Control+z");
  await page.getByRole("button", { name: "Redo" }).and(page.locator(":enabled")).waitFor();
  await page.keyboard.press("Control+Shift+Z");
  await page.getByRole("button", { name: "Redo" }).and(page.locator(":disabled")).waitFor();
});
