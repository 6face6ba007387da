// The fill form view and the flatten one-click run in Chromium with the fake host, on the
// corpus's real forms.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { PDFBool, PDFCheckBox, PDFDocument, PDFDropdown, PDFName, PDFOptionList, PDFRadioGroup, PDFTextField } from "pdf-lib";
import { corpusCopy, createToolPages, documentBytes, formFieldNames, needsCorpus, newRevision, openCorpus, readBytes, revision, startTool } from "./support/tools-page.mjs";

const pages = createToolPages();
after(() => pages.close());

/** Each field's value as the form stores it, read with pdf-lib. */
async function formValues(bytes) {
  const doc = await PDFDocument.load(bytes, { ignoreEncryption: true, updateMetadata: false });
  const values = {};
  for (const field of doc.getForm().getFields()) {
    const name = field.getName();
    if (field instanceof PDFTextField) values[name] = field.getText() ?? "";
    else if (field instanceof PDFCheckBox) values[name] = field.isChecked();
    else if (field instanceof PDFDropdown || field instanceof PDFOptionList) values[name] = field.getSelected();
    else if (field instanceof PDFRadioGroup) values[name] = field.getSelected() ?? null;
  }
  return values;
}

async function openForm(t, file) {
  const opened = await pages.open(t);
  await openCorpus(opened.page, opened.host, file);
  await startTool(opened.page, "fill-form");
  const view = opened.page.getByRole("region", { name: "Fill form" });
  await view.waitFor();
  return { ...opened, view };
}

test("the fields of a real form as inputs, in form order; the values written back and shown again", needsCorpus, async (t) => {
  const { page, view, pageErrors } = await openForm(t, "resetform.pdf");
  const apply = view.getByRole("button", { name: "Fill & save to document" });
  await apply.waitFor();
  const labels = await view.locator(".tk-field__label").allTextContents();
  assert.deepEqual(labels, [
    "Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
    "Check Box7", "Check Box8", "Check Box9", "Check Box10",
    "Group11", "Dropdown12", "List Box13", "Button14", "Button15",
  ]);
  assert.deepEqual(await view.getByLabel("Group11").locator("option").allTextContents(), ["—", "Choice1", "Choice2", "Choice3", "Choice4"]);
  // The dropdown stores codes (a, b, c) and shows letters: the stored one is shown selected.
  assert.deepEqual(await view.getByLabel("Dropdown12").locator("option").allTextContents(), ["—", "A", "B", "C"]);
  assert.equal(await view.getByLabel("Dropdown12").locator("option:checked").textContent(), "A");
  // Push buttons are shown as empty text inputs and never written.
  assert.equal(await view.getByLabel("Button14").inputValue(), "");

  await view.getByLabel("Text1").fill("Ada Lovelace");
  await view.getByLabel("Check Box7").check();
  await view.getByLabel("Group11").selectOption("Choice2");
  await view.getByLabel("Dropdown12").selectOption("B");
  await view.getByLabel("List Box13").selectOption("E");
  await view.getByLabel("Button14").fill("ignored");
  const rev = await revision(page);
  await apply.click();
  await newRevision(page, rev);
  await view.waitFor({ state: "detached" });

  const values = await formValues(await documentBytes(page));
  assert.equal(values.Text1, "Ada Lovelace");
  assert.equal(values["Check Box7"], true);
  assert.equal(values["Check Box8"], false);
  assert.equal(values.Group11, "Choice2");
  assert.deepEqual(values.Dropdown12, ["b"]);
  assert.deepEqual(values["List Box13"], ["e"]);

  await startTool(page, "fill-form");
  await view.getByRole("button", { name: "Fill & save to document" }).waitFor();
  assert.equal(await view.getByLabel("Text1").inputValue(), "Ada Lovelace");
  assert.equal(await view.getByLabel("Check Box7").isChecked(), true);
  assert.equal(await view.getByLabel("Dropdown12").locator("option:checked").textContent(), "B");
  assert.equal(await view.getByLabel("Group11").inputValue(), "Choice2");
  assert.deepEqual(pageErrors, []);
});

test("Cancel leaves without writing; the view follows the document when it changes for another reason", needsCorpus, async (t) => {
  const { page, host, view } = await openForm(t, "resetform.pdf");
  await view.getByLabel("Text1").fill("not saved");
  const rev = await revision(page);
  await view.getByRole("button", { name: "Cancel" }).click();
  await view.waitFor({ state: "detached" });
  assert.equal(await revision(page), rev);

  await startTool(page, "fill-form");
  await view.getByLabel("Text1").waitFor();
  assert.equal(await view.getByLabel("Text1").inputValue(), "");
  // Another change of the document (here: another form put in its place) is read again.
  const other = corpusCopy(host, "issue17492.pdf");
  await page.evaluate(async (path) => {
    const tools = window.__tools;
    await tools.documents.replace(await tools.readFile(path));
  }, other);
  await view.getByLabel("firstName").waitFor();
  assert.equal(await view.getByLabel("Text1").count(), 0);
});

test("a document without fields says so and offers nothing to apply", needsCorpus, async (t) => {
  const { view } = await openForm(t, "tracemonkey.pdf");
  await view
    .getByText("This PDF has no fillable form fields. To add a signature or text on top of the page, use Fill & sign.")
    .waitFor();
  assert.equal(await view.getByRole("button", { name: "Fill & save to document" }).count(), 0);
});

test("a value the form's font cannot encode is saved, and the form asks viewers to draw it", needsCorpus, async (t) => {
  const { page, view } = await openForm(t, "resetform.pdf");
  const rev = await revision(page);
  await view.getByLabel("Text1").fill("Ἀριστοτέλης");
  await view.getByRole("button", { name: "Fill & save to document" }).click();
  await newRevision(page, rev);
  await view.waitFor({ state: "detached" });
  const bytes = await documentBytes(page);
  assert.equal((await formValues(bytes)).Text1, "Ἀριστοτέλης");
  const doc = await PDFDocument.load(bytes, { updateMetadata: false });
  assert.equal(doc.getForm().acroForm.dict.get(PDFName.of("NeedAppearances")), PDFBool.True);
});

test("a field that cannot be read is shown disabled by name; the others are still filled", async (t) => {
  const { page, host } = await pages.open(t);
  const made = await PDFDocument.create();
  const madePage = made.addPage([400, 300]);
  const form = made.getForm();
  form.createTextField("name").addToPage(madePage, { x: 20, y: 200, width: 200, height: 24 });
  const notes = form.createTextField("notes");
  notes.addToPage(madePage, { x: 20, y: 120, width: 200, height: 24 });
  notes.enableRichFormatting();
  const path = join(host.dir, "rich.pdf");
  writeFileSync(path, await made.save());
  await page.evaluate((p) => window.__tools.documents.openPath(p), path);
  await page.waitForFunction(() => window.__tools.documents.doc?.name === "rich.pdf");
  await startTool(page, "fill-form");
  const view = page.getByRole("region", { name: "Fill form" });
  await view.getByRole("button", { name: "Fill & save to document" }).waitFor();
  assert.deepEqual(await view.locator(".tk-field__label").allTextContents(), ["name", "notes"]);
  assert.equal(await view.getByLabel("notes").isDisabled(), true);
  assert.equal(await view.getByRole("alert").count(), 0);

  await view.getByLabel("name").fill("Grace");
  const rev = await revision(page);
  await view.getByRole("button", { name: "Fill & save to document" }).click();
  await newRevision(page, rev);
  const doc = await PDFDocument.load(await documentBytes(page), { updateMetadata: false });
  assert.equal(doc.getForm().getTextField("name").getText(), "Grace");
  assert.equal(doc.getForm().getTextField("notes").isRichFormatted(), true);
});

test("flatten: the fields become page content; a document without fields is refused and unchanged", needsCorpus, async (t) => {
  const { page, host } = await pages.open(t);
  await openCorpus(page, host, "resetform.pdf");
  const rev = await revision(page);
  await startTool(page, "flatten-pdf");
  await newRevision(page, rev);
  assert.deepEqual(await formFieldNames(await documentBytes(page)), []);

  await openCorpus(page, host, "tracemonkey.pdf");
  const plainRev = await revision(page);
  await startTool(page, "flatten-pdf");
  const status = page.getByRole("alert");
  await status.waitFor();
  assert.equal(await status.textContent(), "This PDF has no form fields to flatten.");
  assert.equal(await revision(page), plainRev);
  assert.deepEqual(await documentBytes(page), readBytes(corpusCopy(host, "tracemonkey.pdf", "again.pdf")));
});
