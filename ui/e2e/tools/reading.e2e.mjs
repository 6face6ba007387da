// Reading mode in Chromium with the fake host: paragraphs of a made document and of a real
// one, pages without text, and the restored text after undo.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { PDFDocument, StandardFonts } from "pdf-lib";
import { createToolPages, needsCorpus, openCorpus, startTool } from "./support/tools-page.mjs";

const pages = createToolPages();
after(() => pages.close());

/** A document whose pages carry these lines (an empty list: a page without text). */
async function linesPdf(pagesOfLines) {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (const lines of pagesOfLines) {
    const page = doc.addPage([400, 500]);
    lines.forEach((line, i) => {
      // An empty line leaves a gap of one line: the text has a blank line there.
      if (line) page.drawText(line, { x: 40, y: 450 - i * 16, size: 12, font });
    });
  }
  return doc.save();
}

async function openMade(page, host, name, bytes) {
  const path = join(host.dir, name);
  writeFileSync(path, bytes);
  await page.evaluate((p) => window.__tools.documents.openPath(p), path);
  await page.waitForFunction((n) => window.__tools.documents.doc?.name === n, name);
}

const sections = (pane) =>
  pane.locator("article section").evaluateAll((all) => all.map((s) => Array.from(s.querySelectorAll("p"), (p) => p.textContent)));

test("pages become sections of paragraphs; a page without text says so; undo shows the restored text", async (t) => {
  const { page, host, pageErrors } = await pages.open(t);
  await openMade(page, host, "made.pdf", await linesPdf([["Only page one"], [], ["Third page"]]));
  await startTool(page, "reflow");
  const pane = page.getByRole("region", { name: "Reading mode" });
  await pane.locator("article[aria-busy=false]").waitFor();
  assert.deepEqual(await sections(pane), [["Only page one"], ["No selectable text on page 2."], ["Third page"]]);
  assert.equal(await pane.locator(".rd-empty").evaluate((p) => getComputedStyle(p).fontStyle), "italic");

  const changed = await linesPdf([["Changed text"]]);
  await page.evaluate((values) => window.__tools.documents.replace(new Uint8Array(values)), Array.from(changed));
  await pane.getByText("Changed text").waitFor();
  assert.deepEqual(await sections(pane), [["Changed text"]]);
  await page.locator("#undo").click();
  await pane.getByText("Third page").waitFor();
  assert.deepEqual(await sections(pane), [["Only page one"], ["No selectable text on page 2."], ["Third page"]]);

  await pane.getByRole("button", { name: "Done" }).click();
  await page.waitForFunction(() => window.__tools.shown === null);
  assert.deepEqual(pageErrors, []);
});

test("a long document's text goes on screen a step at a time, even when it was read before; pages stand 28 pixels apart", async (t) => {
  const { page, host, pageErrors } = await pages.open(t);
  // 40 pages of 24 lines each, about 1,400 characters a page.
  const lines = Array.from({ length: 24 }, () => "Words that fill one line of a long page of a long document");
  await openMade(page, host, "long.pdf", await linesPdf(Array.from({ length: 40 }, () => lines)));
  await startTool(page, "reflow");
  const pane = page.getByRole("region", { name: "Reading mode" });
  await pane.locator("article[aria-busy=false]").waitFor();
  const gap = await pane.locator("article").evaluate((article) => {
    const [first, second] = article.querySelectorAll("section");
    return second.getBoundingClientRect().top - first.getBoundingClientRect().bottom;
  });
  assert.equal(gap, 28);
  await pane.getByRole("button", { name: "Done" }).click();
  await page.waitForFunction(() => window.__tools.shown === null);

  // The second time the text is all there at once: it still goes on screen in steps.
  await page.evaluate(() => {
    window.__counts = [];
    const record = () => {
      const count = document.querySelectorAll(".rd-page").length;
      if (count > 0 && count !== window.__counts.at(-1)) window.__counts.push(count);
      if (count < 40) requestAnimationFrame(record);
    };
    requestAnimationFrame(record);
  });
  await startTool(page, "reflow");
  await pane.locator("article[aria-busy=false]").waitFor();
  const counts = await page.evaluate(() => window.__counts);
  assert.ok(counts.length >= 3 && counts[0] < 20 && counts.at(-1) === 40, `sections on screen frame by frame: ${counts}`);
  assert.equal(await pane.locator("article section").count(), 40);
  assert.deepEqual(pageErrors, []);
});

test("a real document reads as paragraphs in one column", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await startTool(page, "reflow");
  const pane = page.getByRole("region", { name: "Reading mode" });
  await pane.locator("article[aria-busy=false]").waitFor();
  const all = await sections(pane);
  assert.equal(all.length, 14);
  assert.ok(all[0][0].startsWith("Trace-based Just-in-Time Type Specialization"), all[0][0]);
  assert.ok(all.every((paragraphs) => paragraphs.length > 0));
  const width = await pane.locator("article").evaluate((a) => a.getBoundingClientRect().width);
  assert.ok(width <= 680, `column ${width}px`);
});
