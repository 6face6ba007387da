// The extract, delete and merge docks and the reverse one-click run, in Chromium with the fake
// host on real corpus PDFs: every change replaces the document and can be undone; a failure
// leaves it as it was.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { corpusCopy, createToolPages, documentBytes, needsCorpus, newRevision, openCorpus, pageTexts, pdfFacts, revision, startTool } from "./support/tools-page.mjs";

const pages = createToolPages();
after(() => pages.close());

/** The "Page N" each page of page_tree_inheritance.pdf describes itself with. */
const pageIds = (bytes) => pageTexts(bytes).map((text) => Number(/Page (\d+)/.exec(text)?.[1]));

const cases = [
  {
    tool: "extract-pages",
    name: "Extract pages",
    start: "1-8",
    startLine: "8 pages in the result.",
    startButton: "Extract 8 pages",
    text: "8-6, 3, 3",
    line: "4 pages in the result.",
    button: "Extract 4 pages",
    kept: [3, 6, 7, 8],
  },
  {
    tool: "delete-pages",
    name: "Delete pages",
    start: "",
    startLine: "8 pages in the result.",
    startButton: "Delete 0 pages",
    text: "8-6, 3, 3",
    line: "4 pages in the result.",
    button: "Delete 4 pages",
    kept: [1, 2, 4, 5],
  },
];

for (const c of cases) {
  test(`${c.name}: the count, the chosen pages in document order, and undo`, needsCorpus, async (t) => {
    const { page, host, pageErrors } = await pages.open(t);
    await openCorpus(page, host, "page_tree_inheritance.pdf");
    const original = await documentBytes(page);
    await startTool(page, c.tool);
    const dock = page.getByRole("complementary", { name: c.name });
    const field = dock.getByLabel("Pages (1-8)");
    await dock.getByText(c.startLine).waitFor();
    assert.equal(await field.inputValue(), c.start);
    assert.equal(await field.getAttribute("placeholder"), "e.g. 1-3, 5, 8-10");
    assert.equal(await dock.getByRole("button", { name: c.startButton }).isEnabled(), true);

    await field.fill(c.text);
    await dock.getByText(c.line).waitFor();
    const rev = await revision(page);
    await dock.getByRole("button", { name: c.button }).click();
    await newRevision(page, rev);
    // The new revision closes the dock, as the frame does.
    await dock.waitFor({ state: "detached" });
    assert.deepEqual(pageIds(await documentBytes(page)), c.kept);
    assert.equal(await page.locator("#pages").textContent(), String(c.kept.length));

    await page.locator("#undo").click();
    await page.waitForFunction(() => window.__tools.documents.doc.past.length === 0);
    assert.deepEqual(await documentBytes(page), original);
    assert.deepEqual(pageErrors, []);
  });
}

test("a document can never lose all its pages: deleting every page and extracting none are refused", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  await openCorpus(page, host, "page_tree_inheritance.pdf");
  await startTool(page, "delete-pages");
  let dock = page.getByRole("complementary", { name: "Delete pages" });
  await dock.getByText("8 pages in the result.").waitFor();
  await dock.getByLabel("Pages (1-8)").fill("1-8");
  await dock.getByText("0 pages in the result.").waitFor();
  assert.equal(await dock.getByRole("button", { name: "Delete 8 pages" }).isDisabled(), true);

  await startTool(page, "extract-pages");
  dock = page.getByRole("complementary", { name: "Extract pages" });
  await dock.getByText("8 pages in the result.").waitFor();
  await dock.getByLabel("Pages (1-8)").fill("9-12, 0, x");
  await dock.getByText("0 pages in the result.").waitFor();
  assert.equal(await dock.getByRole("button", { name: "Extract 0 pages" }).isDisabled(), true);
});

test("merge appends the chosen files in the order they were added; undo brings the document back", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  await openCorpus(page, host, "hello_world_rotated.pdf");
  const original = await documentBytes(page);
  await startTool(page, "merge-pdf");
  const dock = page.getByRole("complementary", { name: "Merge PDF" });
  const merge = dock.getByRole("button", { name: "Merge into document" });
  assert.equal(await merge.isDisabled(), true);

  const first = corpusCopy(host, "issue1350.pdf");
  const second = corpusCopy(host, "rotation.pdf");
  host.queueDialogAnswers([first]);
  await dock.getByRole("button", { name: /Add PDFs to append/ }).click();
  await dock.getByText("1 file will be appended.").waitFor();
  // A cancelled dialog adds nothing.
  await dock.getByRole("button", { name: /Add PDFs to append/ }).click();
  await host.waitForCommand("shell.open_dialog", { count: 2 });
  host.queueDialogAnswers([second]);
  await dock.getByRole("button", { name: /Add PDFs to append/ }).click();
  await dock.getByText("2 files will be appended.").waitFor();
  const dialog = host.calls.find((call) => call.command === "shell.open_dialog");
  assert.deepEqual(dialog.args, { multiple: true, directory: false, filters: [{ name: "PDF", extensions: ["pdf"] }] });

  const rev = await revision(page);
  await merge.click();
  await newRevision(page, rev);
  const facts = await pdfFacts(await documentBytes(page));
  // hello_world_rotated (5 pages at 90), then issue1350 (3 at 0), then rotation (0 and 90).
  assert.deepEqual(facts, { pages: 10, rotations: [90, 90, 90, 90, 90, 0, 0, 0, 0, 90] });
  await page.locator("#undo").click();
  await page.waitForFunction(() => window.__tools.documents.doc.past.length === 0);
  assert.deepEqual(await documentBytes(page), original);
});

test("merge with a file that is not a PDF fails in the dock and leaves the document as it was", needsCorpus, async (t) => {
  const { page, host, consoleErrors } = await pages.open(t);
  await openCorpus(page, host, "hello_world_rotated.pdf");
  const original = await documentBytes(page);
  const rev = await revision(page);
  await startTool(page, "merge-pdf");
  const dock = page.getByRole("complementary", { name: "Merge PDF" });
  host.queueDialogAnswers([corpusCopy(host, "not_a_pdf.pdf")]);
  await dock.getByRole("button", { name: /Add PDFs to append/ }).click();
  await dock.getByText("1 file will be appended.").waitFor();
  await dock.getByRole("button", { name: "Merge into document" }).click();
  const alert = dock.getByRole("alert");
  await alert.waitFor();
  assert.equal(await alert.textContent(), "Could not apply this tool.");
  assert.equal(await revision(page), rev);
  assert.deepEqual(await documentBytes(page), original);
  assert.ok(consoleErrors.some((text) => text.startsWith("[handled error]")));
  // The dock stays open and can run again.
  assert.equal(await dock.getByRole("button", { name: "Merge into document" }).isEnabled(), true);
});

test("reverse runs at once and turns the page order back to front", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  await openCorpus(page, host, "page_tree_inheritance.pdf");
  const rev = await revision(page);
  await startTool(page, "reverse-pages");
  await newRevision(page, rev);
  assert.deepEqual(pageIds(await documentBytes(page)), [8, 7, 6, 5, 4, 3, 2, 1]);
  await page.locator("#one-click").waitFor({ state: "detached" });
});
