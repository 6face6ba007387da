// The split dock in Chromium with the fake host, on real corpus PDFs: the three ways of
// splitting, the file names, the folder's existing files, and the result state.
import assert from "node:assert/strict";
import { mkdirSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { createToolPages, documentBytes, needsCorpus, openCorpus, pageTexts, readBytes, revision, startTool } from "./support/tools-page.mjs";

const pages = createToolPages();
after(() => pages.close());

/** The "Page N" each page of page_tree_inheritance.pdf describes itself with. */
const pageIds = (bytes) => pageTexts(bytes).map((text) => Number(/Page (\d+)/.exec(text)?.[1]));

function outFolder(host, name = "out") {
  const dir = join(host.dir, name);
  mkdirSync(dir, { recursive: true });
  return dir;
}

test("ranges: names, pages, the result state, and a second run beside the first", needsCorpus, async (t) => {
  const { page, host, pageErrors } = await pages.open(t);
  await openCorpus(page, host, "page_tree_inheritance.pdf", "report.pdf");
  const before = await documentBytes(page);
  const rev = await revision(page);
  await startTool(page, "split-pdf");
  const dock = page.getByRole("complementary", { name: "Split PDF" });
  await dock.waitFor();
  const ranges = dock.getByLabel("Ranges (1-8)");
  await ranges.waitFor();
  assert.equal(await ranges.inputValue(), "1-8");
  assert.equal(await ranges.getAttribute("placeholder"), "e.g. 1-2, 3-5, 6");
  await dock.getByText("Will create 1 PDF.").waitFor();
  assert.match(await dock.textContent(), /Saves the parts to a folder you pick, leaving the open document as it is\./);

  await ranges.fill("2-4, x, 9-7, 0");
  await dock.getByText("Will create 3 PDFs.").waitFor();
  const button = dock.getByRole("button", { name: "Split into 3 files" });

  // A cancelled folder dialog writes nothing and says nothing.
  await button.click();
  await host.waitForCommand("shell.open_dialog");
  assert.equal(await button.isEnabled(), true);
  assert.equal(await dock.getByRole("alert").count(), 0);

  const out = outFolder(host);
  host.queueDialogAnswers(out);
  await button.click();
  await dock.getByText("Saved 3 PDFs.").waitFor();
  assert.deepEqual(readdirSync(out).sort(), ["report (1) p2-4.pdf", "report (2) p7-8.pdf", "report (3) p1.pdf"]);
  assert.deepEqual(pageIds(readBytes(join(out, "report (1) p2-4.pdf"))), [2, 3, 4]);
  assert.deepEqual(pageIds(readBytes(join(out, "report (2) p7-8.pdf"))), [7, 8]);
  assert.deepEqual(pageIds(readBytes(join(out, "report (3) p1.pdf"))), [1]);
  const folderChoice = host.calls.filter((call) => call.command === "shell.open_dialog").at(-1);
  assert.equal(folderChoice.args.directory, true);

  // The open document is left exactly as it was.
  assert.equal(await revision(page), rev);
  assert.deepEqual(await documentBytes(page), before);

  await dock.getByRole("button", { name: "Show in folder" }).click();
  await host.waitForCommand("open_path");
  assert.deepEqual(host.calls.find((call) => call.command === "open_path").args, { path: out });

  // Run again keeps the settings; the second run finds the first run's files and writes beside them.
  await dock.getByRole("button", { name: "Run again" }).click();
  assert.equal(await dock.getByLabel("Ranges (1-8)").inputValue(), "2-4, x, 9-7, 0");
  host.queueDialogAnswers(out);
  await dock.getByRole("button", { name: "Split into 3 files" }).click();
  await dock.getByText("Saved 3 PDFs.").waitFor();
  assert.deepEqual(readdirSync(out).sort(), [
    "report (1) p2-4 (2).pdf",
    "report (1) p2-4.pdf",
    "report (2) p7-8 (2).pdf",
    "report (2) p7-8.pdf",
    "report (3) p1 (2).pdf",
    "report (3) p1.pdf",
  ]);
  assert.ok(host.commands().includes("path_exists"));
  assert.deepEqual(pageErrors, []);
});

test("every N and each page; a .PDF name loses its extension whatever its case", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  await openCorpus(page, host, "page_tree_inheritance.pdf", "Scan.PDF");
  await startTool(page, "split-pdf");
  const dock = page.getByRole("complementary", { name: "Split PDF" });
  await dock.getByLabel("Ranges (1-8)").waitFor();

  await dock.getByRole("button", { name: "Every N" }).click();
  const perFile = dock.getByLabel("Pages per file");
  assert.deepEqual([await perFile.getAttribute("min"), await perFile.getAttribute("max"), await perFile.inputValue()], ["1", "8", "1"]);
  await dock.getByText("Will create 8 PDFs.").waitFor();
  await perFile.fill("3");
  await dock.getByText("Will create 3 PDFs.").waitFor();
  // An emptied field counts as 1 while the user types a new number.
  await perFile.fill("");
  await dock.getByText("Will create 8 PDFs.").waitFor();
  await perFile.fill("3");
  const out = outFolder(host, "every");
  host.queueDialogAnswers(out);
  await dock.getByRole("button", { name: "Split into 3 files" }).click();
  await dock.getByText("Saved 3 PDFs.").waitFor();
  assert.deepEqual(readdirSync(out).sort(), ["Scan (1) p1-3.pdf", "Scan (2) p4-6.pdf", "Scan (3) p7-8.pdf"]);
  assert.deepEqual(pageIds(readBytes(join(out, "Scan (3) p7-8.pdf"))), [7, 8]);

  await dock.getByRole("button", { name: "Run again" }).click();
  await dock.getByRole("button", { name: "Each page" }).click();
  assert.equal(await dock.getByRole("button", { name: "Each page" }).getAttribute("aria-pressed"), "true");
  const each = outFolder(host, "each");
  host.queueDialogAnswers(each);
  await dock.getByRole("button", { name: "Split into 8 files" }).click();
  await dock.getByText("Saved 8 PDFs.").waitFor();
  const names = readdirSync(each).sort();
  assert.deepEqual(names, Array.from({ length: 8 }, (_, i) => `Scan (${i + 1}) p${i + 1}.pdf`).sort());
  for (let i = 1; i <= 8; i++) assert.deepEqual(pageIds(readBytes(join(each, `Scan (${i}) p${i}.pdf`))), [i]);
});

test("a plan without parts cannot run, and a document whose pages cannot be counted shows no count", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  await openCorpus(page, host, "tracemonkey.pdf");
  await startTool(page, "split-pdf");
  let dock = page.getByRole("complementary", { name: "Split PDF" });
  const ranges = dock.getByLabel("Ranges (1-14)");
  await ranges.fill("x, y-");
  const button = dock.getByRole("button", { name: "Split into files" });
  assert.equal(await button.isDisabled(), true);
  assert.equal(await dock.getByText(/Will create/).count(), 0);

  // Encrypted content: the assembly library cannot count its pages, so nothing is offered.
  await openCorpus(page, host, "issue7665.pdf");
  await startTool(page, "split-pdf");
  dock = page.getByRole("complementary", { name: "Split PDF" });
  await dock.getByLabel("Ranges", { exact: true }).waitFor();
  await page.waitForTimeout(300);
  assert.equal(await dock.getByLabel("Ranges", { exact: true }).inputValue(), "");
  assert.equal(await dock.getByRole("button", { name: "Split into files" }).isDisabled(), true);
  assert.equal(await dock.getByText(/Will create/).count(), 0);
});
