// The metadata dock in Chromium with the fake host on a real corpus PDF: the fields and the
// list of hidden items as read, a save that pdfinfo reads back, removal with and without deep
// clean, the dock staying open through its own changes, and undo.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";
import { createToolPages, documentBytes, needsCorpus, newRevision, openCorpus, revision, startTool } from "./support/tools-page.mjs";

const pages = createToolPages();
after(() => pages.close());

/** pdfinfo's fields of these bytes, dates in ISO form and UTC. */
function pdfinfo(bytes) {
  const dir = mkdtempSync(join(tmpdir(), "quillet-meta-e2e-"));
  try {
    const file = join(dir, "doc.pdf");
    writeFileSync(file, bytes);
    const out = execFileSync("pdfinfo", ["-isodates", file], { encoding: "utf8", env: { ...process.env, TZ: "UTC" } });
    return Object.fromEntries(out.split("\n").flatMap((line) => {
      const match = /^([^:]+):\s*(.*)$/.exec(line);
      return match ? [[match[1], match[2]]] : [];
    }));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test("read, edit and save; remove, then deep clean; the dock stays open; undo restores", needsCorpus, async (t) => {
  const { page, host, pageErrors } = await pages.open(t);
  await openCorpus(page, host, "doc_actions.pdf");
  const original = await documentBytes(page);
  await startTool(page, "remove-metadata");
  const dock = page.getByRole("complementary", { name: "Metadata" });
  const hint = dock.getByText(/^Strip author, dates and hidden info for privacy\./);
  await hint.filter({ hasText: "This file also has" }).waitFor();
  assert.equal(await hint.textContent(), "Strip author, dates and hidden info for privacy. This file also has: created date, modified date, XMP, JavaScript, auto-actions.");
  assert.equal(await dock.getByLabel("Title").getAttribute("placeholder"), "Untitled");
  assert.equal(await dock.getByLabel("Keywords").getAttribute("maxlength"), "500");

  await dock.getByLabel("Title").fill("Годовой отчёт 東京");
  await dock.getByLabel("Author").fill("Ada Byron");
  await dock.getByLabel("Keywords").fill("alpha, beta,, gamma ");
  let rev = await revision(page);
  await dock.getByRole("button", { name: "Save metadata" }).click();
  await newRevision(page, rev);
  await dock.getByText("Metadata saved to the document.").waitFor();
  await page.waitForFunction(() => document.querySelector('input[placeholder="comma, separated"]')?.value === "alpha beta gamma");
  const saved = pdfinfo(await documentBytes(page));
  assert.equal(saved.Title, "Годовой отчёт 東京");
  assert.equal(saved.Author, "Ada Byron");
  assert.equal(saved.Keywords, "alpha beta gamma");
  assert.equal(saved["Metadata Stream"], "no");
  assert.ok(Math.abs(Date.parse(saved.ModDate) - Date.now()) < 120_000, saved.ModDate);

  // Typing clears the note.
  await dock.getByLabel("Subject").fill("x");
  assert.equal(await dock.getByText("Metadata saved to the document.").count(), 0);

  rev = await revision(page);
  await dock.getByRole("button", { name: "Remove all metadata" }).click();
  await newRevision(page, rev);
  await dock.getByText("Removed. Some items remain, try Deep clean.").waitFor();
  assert.equal(await hint.textContent(), "Strip author, dates and hidden info for privacy. This file also has: JavaScript, auto-actions.");
  assert.equal(await dock.getByLabel("Title").inputValue(), "");

  await dock.getByLabel("Deep clean (attachments, JavaScript, auto-actions)").check();
  rev = await revision(page);
  await dock.getByRole("button", { name: "Remove all metadata" }).click();
  await newRevision(page, rev);
  await dock.getByText("✓ All metadata removed.").waitFor();
  const cleaned = pdfinfo(await documentBytes(page));
  assert.deepEqual([cleaned.Title, cleaned.Author, cleaned.Creator, cleaned.JavaScript, cleaned["Metadata Stream"]], [undefined, undefined, undefined, "no", "no"]);
  assert.equal(cleaned.Pages, "3");

  // Another revision (undo) closes the dock, as any other change would.
  await page.locator("#undo").click();
  await page.waitForFunction(() => window.__tools.shown === null);
  for (let i = 0; i < 2; i++) {
    const before = await revision(page);
    await page.locator("#undo").click();
    await newRevision(page, before);
  }
  assert.deepEqual(await documentBytes(page), original);
  assert.deepEqual(pageErrors, []);
});

test("an encrypted document: nothing is listed, removing does nothing, saving fails and leaves it unchanged", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  await openCorpus(page, host, "issue7665.pdf");
  const rev = await revision(page);
  await startTool(page, "remove-metadata");
  const dock = page.getByRole("complementary", { name: "Metadata" });
  await dock.getByRole("button", { name: "Remove all metadata" }).click();
  await dock.getByRole("button", { name: "Save metadata" }).click();
  const alert = dock.getByRole("alert");
  await alert.waitFor();
  assert.equal(await alert.textContent(), "Could not save metadata.");
  assert.equal(await dock.getByText("Strip author, dates and hidden info for privacy.", { exact: true }).count(), 1);
  assert.equal(await revision(page), rev);
});
