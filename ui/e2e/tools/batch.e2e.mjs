// The batch page in Chromium with the fake host on real corpus PDFs: one operation over many
// files written into a picked folder, one Bates sequence across them, progress, the failure
// that names a file without fields, and output names that never overwrite.
import assert from "node:assert/strict";
import { mkdirSync, readdirSync, writeFileSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { corpusCopy, corpusDir, createToolPages, formFieldNames, needsCorpus, pageTexts, pdfFacts, readBytes, startTool } from "./support/tools-page.mjs";

const pages = createToolPages();
after(() => pages.close());

async function openBatch(t) {
  const opened = await pages.open(t);
  await startTool(opened.page, "batch");
  await opened.page.getByRole("button", { name: /Add PDFs/ }).waitFor();
  return opened;
}

async function addFiles(page, host, paths) {
  const before = host.calls.filter((call) => call.command === "shell.open_dialog").length;
  host.queueDialogAnswers(paths);
  await page.getByRole("button", { name: /Add PDFs/ }).click();
  await host.waitForCommand("shell.open_dialog", { count: before + 1 });
}

function outFolder(host, name = "out") {
  const dir = join(host.dir, name);
  mkdirSync(dir, { recursive: true });
  return dir;
}

/** Records every progress line and button label the page shows while a run goes on. */
function watchProgress(page) {
  return page.evaluate(() => {
    window.__seen = [];
    new MutationObserver(() => {
      for (const match of document.body.textContent.matchAll(/Processing( \d+ of \d+)?…/g)) {
        if (!window.__seen.includes(match[0])) window.__seen.push(match[0]);
      }
    }).observe(document.body, { subtree: true, childList: true, characterData: true });
  });
}

test("Bates numbering runs one unbroken sequence across the files, in list order", needsCorpus, async (t) => {
  const { page, host, pageErrors } = await openBatch(t);
  const run = page.getByRole("button", { name: /^Run on/ });
  assert.equal(await run.textContent(), "Run on files");
  assert.equal(await run.isDisabled(), true);

  const first = corpusCopy(host, "hello_world_rotated.pdf", "First.PDF");
  const second = corpusCopy(host, "rotation.pdf", "second.pdf");
  await addFiles(page, host, [first, second]);
  await page.getByText("2 files selected.").waitFor();
  const select = page.getByLabel("Apply to every file");
  assert.deepEqual(await select.locator("option").allTextContents(), [
    "Add page numbers",
    "Rotate",
    "Watermark",
    "Stamp",
    "Bates numbering",
    "Reverse pages",
    "Flatten form",
  ]);
  assert.equal(await select.inputValue(), "page-numbers");
  await select.selectOption("bates");
  await page.getByLabel("Digits").fill("3");
  await page.getByLabel("Start at").fill("998");
  // The counts of both files are known, so the note tells the whole span and warns.
  await page.getByText("This run will stamp 998 to 1004 across 7 pages in 2 files.").waitFor();
  await page.getByText("The run passes 3 digits, so the numbers will not sort correctly. Use more digits.").waitFor();

  const out = outFolder(host);
  host.queueDialogAnswers(out);
  await watchProgress(page);
  await page.getByRole("button", { name: "Run on 2 files" }).click();
  await page.getByText("Processed 2 PDFs.").waitFor();
  const seen = await page.evaluate(() => window.__seen);
  assert.ok(seen.includes("Processing 0 of 2…") && seen.includes("Processing 1 of 2…"), JSON.stringify(seen));
  assert.ok(seen.includes("Processing…"), "the button reads Processing… while running");

  assert.deepEqual(readdirSync(out).sort(), ["First (bates).pdf", "second (bates).pdf"]);
  const numbers = (name) => pageTexts(readBytes(join(out, name))).map((text) => /\b\d{3,4}\b(?!.*\b\d{3,4}\b)/.exec(text)?.[0]);
  assert.deepEqual(numbers("First (bates).pdf"), ["998", "999", "1000", "1001", "1002"]);
  assert.deepEqual(numbers("second (bates).pdf"), ["1003", "1004"]);

  await page.getByRole("button", { name: "Show in folder" }).click();
  await host.waitForCommand("open_path");
  assert.deepEqual(host.calls.find((call) => call.command === "open_path").args, { path: out });

  // Start over empties the list and keeps the options.
  await page.getByRole("button", { name: "Start over" }).click();
  assert.equal(await page.getByText(/files? selected\./).count(), 0);
  assert.equal(await page.getByLabel("Apply to every file").inputValue(), "bates");
  assert.equal(await page.getByLabel("Digits").inputValue(), "3");
  assert.equal(await page.getByLabel("Start at").inputValue(), "998");
  assert.deepEqual(pageErrors, []);
});

test("flatten stops at the first file without fields and names it; files already written stay", needsCorpus, async (t) => {
  const { page, host } = await openBatch(t);
  await addFiles(page, host, [corpusCopy(host, "resetform.pdf", "form.pdf"), corpusCopy(host, "tracemonkey.pdf", "plain.pdf"), corpusCopy(host, "resetform.pdf", "later.pdf")]);
  await page.getByText("3 files selected.").waitFor();
  await page.getByLabel("Apply to every file").selectOption("flatten");
  const out = outFolder(host);
  host.queueDialogAnswers(out);
  await page.getByRole("button", { name: "Run on 3 files" }).click();
  const alert = page.getByRole("alert");
  await alert.waitFor();
  assert.equal(await alert.textContent(), "plain.pdf has no form fields to flatten.");
  assert.deepEqual(readdirSync(out), ["form (flattened).pdf"]);
  assert.deepEqual(await formFieldNames(readBytes(join(out, "form (flattened).pdf"))), []);
  // The list and the options are kept for another try.
  await page.getByText("3 files selected.").waitFor();
  assert.equal(await page.getByLabel("Apply to every file").inputValue(), "flatten");
  assert.equal(await page.getByRole("button", { name: "Run on 3 files" }).isEnabled(), true);
});

test("rotate 90° left; inputs with the same name and a file already in the folder are never overwritten", needsCorpus, async (t) => {
  const { page, host } = await openBatch(t);
  mkdirSync(join(host.dir, "x"));
  mkdirSync(join(host.dir, "y"));
  const a1 = corpusCopy(host, "rotation.pdf", "x/a.pdf");
  const a2 = corpusCopy(host, "issue14415.pdf", "y/a.pdf");
  await addFiles(page, host, [a1]);
  await addFiles(page, host, [a2]);
  await page.getByText("2 files selected.").waitFor();
  await page.getByLabel("Apply to every file").selectOption("rotate");
  const turn = page.getByRole("group", { name: "Turn" });
  assert.deepEqual(await turn.getByRole("button").allTextContents(), ["90° right", "180°", "90° left"]);
  assert.equal(await turn.getByRole("button", { name: "90° right" }).getAttribute("aria-pressed"), "true");
  await turn.getByRole("button", { name: "90° left" }).click();

  const out = outFolder(host);
  writeFileSync(join(out, "a (rotated).pdf"), "someone else's file");
  // A cancelled folder choice runs nothing.
  await page.getByRole("button", { name: "Run on 2 files" }).click();
  await host.waitForCommand("shell.open_dialog", { count: 3 });
  assert.equal(await page.getByText(/Processed/).count(), 0);

  host.queueDialogAnswers(out);
  await page.getByRole("button", { name: "Run on 2 files" }).click();
  await page.getByText("Processed 2 PDFs.").waitFor();
  assert.deepEqual(readdirSync(out).sort(), ["a (rotated) (2).pdf", "a (rotated) (3).pdf", "a (rotated).pdf"]);
  assert.equal(readFileSync(join(out, "a (rotated).pdf"), "utf8"), "someone else's file");
  assert.deepEqual((await pdfFacts(readBytes(join(out, "a (rotated) (2).pdf")))).rotations, [270, 0]);
  assert.deepEqual((await pdfFacts(readBytes(join(out, "a (rotated) (3).pdf")))).rotations, [90]);
});

test("watermark and stamp share one text; Clear empties the list", needsCorpus, async (t) => {
  const { page, host } = await openBatch(t);
  await addFiles(page, host, [corpusCopy(host, "hello_world_rotated.pdf")]);
  await page.getByText("1 file selected.").waitFor();
  const select = page.getByLabel("Apply to every file");
  await select.selectOption("watermark");
  const text = page.getByLabel("Text", { exact: true });
  assert.equal(await text.inputValue(), "CONFIDENTIAL");
  await text.fill("draft");
  await select.selectOption("stamp");
  assert.equal(await text.inputValue(), "draft");

  const out = outFolder(host);
  host.queueDialogAnswers(out);
  await page.getByRole("button", { name: "Run on 1 file" }).click();
  await page.getByText("Processed 1 PDF.").waitFor();
  const stamped = pageTexts(readBytes(join(out, "hello_world_rotated (stamped).pdf")));
  assert.ok(stamped.every((page) => page.includes("DRAFT")), JSON.stringify(stamped));
  await page.getByRole("button", { name: "Start over" }).click();

  await addFiles(page, host, [join(corpusDir, "rotation.pdf"), join(corpusDir, "issue1350.pdf")]);
  await page.getByText("2 files selected.").waitFor();
  await page.getByRole("button", { name: "Clear" }).click();
  assert.equal(await page.getByText(/selected\./).count(), 0);
  assert.equal(await page.getByRole("button", { name: "Run on files" }).isDisabled(), true);
});
