// The watermark, stamp and Bates docks and the page numbers one-click run, in Chromium with the
// fake host on real corpus PDFs: what each draws, the Bates preview and digits warning, and
// text the standard fonts cannot draw.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { createToolPages, documentBytes, needsCorpus, newRevision, openCorpus, pageTexts, revision, startTool } from "./support/tools-page.mjs";

const pages = createToolPages();
after(() => pages.close());

const marks = [
  { tool: "watermark-pdf", name: "Watermark PDF", field: "Watermark text", button: "Add watermark", typed: "  Draft copy ", drawn: "Draft copy" },
  { tool: "stamp-pdf", name: "Stamp", field: "Stamp text", button: "Add stamp", typed: " draft ", drawn: "DRAFT" },
];

for (const m of marks) {
  test(`${m.name}: the text is required and drawn on every page; undo removes it`, needsCorpus, async (t) => {
    const { page, host } = await pages.open(t);
    await openCorpus(page, host, "hello_world_rotated.pdf");
    const original = await documentBytes(page);
    await startTool(page, m.tool);
    const dock = page.getByRole("complementary", { name: m.name });
    const field = dock.getByLabel(m.field);
    assert.equal(await field.inputValue(), "CONFIDENTIAL");
    const button = dock.getByRole("button", { name: m.button });
    for (const empty of ["", "   "]) {
      await field.fill(empty);
      assert.equal(await button.isDisabled(), true, `disabled for ${JSON.stringify(empty)}`);
    }
    await field.fill(m.typed);
    const rev = await revision(page);
    await button.click();
    await newRevision(page, rev);
    const texts = pageTexts(await documentBytes(page), { raw: true }).map((text) => text.replace(/\s/g, ""));
    assert.equal(texts.length, 5);
    for (const text of texts) assert.ok(text.includes(m.drawn.replace(/\s/g, "")), `${JSON.stringify(text)} has ${m.drawn}`);

    await page.locator("#undo").click();
    await page.waitForFunction(() => window.__tools.documents.doc.past.length === 0);
    assert.deepEqual(await documentBytes(page), original);
  });
}

test("a character the standard fonts cannot draw fails the stamp and leaves the document unchanged", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  await openCorpus(page, host, "hello_world_rotated.pdf");
  const original = await documentBytes(page);
  const rev = await revision(page);
  await startTool(page, "stamp-pdf");
  const dock = page.getByRole("complementary", { name: "Stamp" });
  await dock.getByLabel("Stamp text").fill("ΑΠΟΡΡΗΤΟ");
  await dock.getByRole("button", { name: "Add stamp" }).click();
  const alert = dock.getByRole("alert");
  await alert.waitFor();
  assert.equal(await alert.textContent(), "Could not apply this tool.");
  assert.equal(await revision(page), rev);
  assert.deepEqual(await documentBytes(page), original);
  assert.equal(await dock.getByRole("button", { name: "Add stamp" }).isEnabled(), true);
});

test("Bates: the preview follows the fields, warns before the numbers outgrow their digits, and numbers every page", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  await openCorpus(page, host, "hello_world_rotated.pdf");
  await startTool(page, "bates-numbering");
  const dock = page.getByRole("complementary", { name: "Bates numbering" });
  const info = dock.getByRole("status").filter({ hasText: "This run will stamp" });
  const warning = dock.getByText(/^The run passes/);
  assert.equal(await info.textContent(), "This run will stamp 000001 to 000005 across 5 pages.");
  assert.deepEqual(await info.locator("strong").allTextContents(), ["000001", "000005"]);
  assert.equal(await warning.count(), 0);

  const prefix = dock.getByLabel("Prefix (optional)");
  const digits = dock.getByLabel("Digits");
  const start = dock.getByLabel("Start at");
  assert.equal(await prefix.getAttribute("placeholder"), "e.g. ABC");
  assert.deepEqual([await digits.getAttribute("min"), await digits.getAttribute("max"), await start.getAttribute("min")], ["1", "12", "0"]);

  await prefix.fill("ABC");
  await digits.fill("2");
  await start.fill("99");
  assert.equal(await info.textContent(), "This run will stamp ABC99 to ABC103 across 5 pages.");
  assert.equal(await warning.textContent(), "The run passes 2 digits, so the numbers will not sort correctly. Use more digits.");

  // Typed values are clamped; an emptied field stands for its smallest value.
  const cases = [
    [digits, "", "This run will stamp ABC99 to ABC103 across 5 pages.", "The run passes 1 digits, so the numbers will not sort correctly. Use more digits."],
    [digits, "30", "This run will stamp ABC000000000099 to ABC000000000103 across 5 pages.", null],
    [start, "", "This run will stamp ABC000000000000 to ABC000000000004 across 5 pages.", null],
    [start, "-5", "This run will stamp ABC000000000000 to ABC000000000004 across 5 pages.", null],
  ];
  for (const [field, typed, expectedInfo, expectedWarning] of cases) {
    await field.fill(typed);
    assert.equal(await info.textContent(), expectedInfo, `after typing ${JSON.stringify(typed)}`);
    assert.equal(expectedWarning === null ? await warning.count() : await warning.textContent(), expectedWarning ?? 0);
  }
  // Leaving an emptied field shows the value it stands for.
  await digits.fill("");
  await prefix.focus();
  assert.equal(await digits.inputValue(), "1");

  await digits.fill("6");
  await start.fill("1");
  await prefix.fill("  ABC ");
  const rev = await revision(page);
  await dock.getByRole("button", { name: "Add Bates numbers" }).click();
  await newRevision(page, rev);
  const texts = pageTexts(await documentBytes(page));
  assert.deepEqual(
    texts.map((text) => /ABC\d+/.exec(text)?.[0]),
    ["ABC000001", "ABC000002", "ABC000003", "ABC000004", "ABC000005"],
  );
});

test("page numbers run at once: 1 / N to N / N", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  const rev = await revision(page);
  await startTool(page, "page-numbers");
  await newRevision(page, rev);
  const texts = pageTexts(await documentBytes(page));
  assert.equal(texts.length, 14);
  texts.forEach((text, i) => assert.ok(text.includes(`${i + 1} / 14`), `page ${i + 1}: ${text.slice(-80)}`));
});
