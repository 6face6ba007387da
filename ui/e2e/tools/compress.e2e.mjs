// The compress dock in Chromium with the fake host: each level replaces the document, the dock
// stays to tell the sizes, and undo brings the original back (and hides the note).
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { createToolPages, documentBytes, needsCorpus, newRevision, openCorpus, pageTexts, pdfFacts, revision, startTool } from "./support/tools-page.mjs";

const pages = createToolPages();
after(() => pages.close());

const levels = [
  { label: "Light", textKept: false },
  { label: "Strong", textKept: false },
  { label: "Keep text", textKept: true },
];

for (const level of levels) {
  test(`${level.label}: the document is replaced, the sizes are told, undo restores it`, needsCorpus, async (t) => {
    const { page, host, pageErrors } = await pages.open(t);
    await openCorpus(page, host, "tracemonkey.pdf");
    const original = await documentBytes(page);
    await startTool(page, "compress-pdf");
    const dock = page.getByRole("complementary", { name: "Compress PDF" });
    const levelsGroup = dock.getByRole("group", { name: "Compression" });
    assert.deepEqual(await levelsGroup.getByRole("button").allTextContents(), ["Light", "Strong", "Keep text"]);
    assert.equal(await levelsGroup.getByRole("button", { name: "Light" }).getAttribute("aria-pressed"), "true");
    await levelsGroup.getByRole("button", { name: level.label }).click();
    const rev = await revision(page);
    await dock.getByRole("button", { name: "Compress" }).click();
    await newRevision(page, rev);
    const note = dock.getByRole("status");
    await note.waitFor();
    assert.match(await note.textContent(), /^\d+(\.\d)? (B|KB|MB) → \d+(\.\d)? (B|KB|MB)/);

    const result = await documentBytes(page);
    assert.equal((await pdfFacts(result)).pages, 14);
    const text = pageTexts(result).join(" ");
    assert.equal(/trace/i.test(text), level.textKept, `text after ${level.label}: ${text.slice(0, 80)}`);

    await page.locator("#undo").click();
    await page.waitForFunction(() => window.__tools.documents.doc.past.length === 0);
    assert.deepEqual(await documentBytes(page), original);
    await note.waitFor({ state: "detached" });
    assert.deepEqual(pageErrors, []);
  });
}
