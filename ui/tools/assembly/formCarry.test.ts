import "../testing/quietPdfLib";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { PDFArray, PDFBool, PDFDict, PDFDocument, PDFName, PDFRef, PDFString } from "pdf-lib";
import { getDocument } from "pdfjs-dist/legacy/build/pdf.mjs";
import { describe, expect, test } from "vitest";
import { corpusFile } from "../testing/corpus";
import { savedFileMentions } from "../testing/leakSearch";
import { makeForm } from "../testing/makeForm";
import { makePages } from "../testing/makePdf";
import { makeSpreadForm, SPREAD_VALUES } from "../testing/makeSpreadForm";
import { buildFromPagePlan, copyPagesByIndex, mergePdfs, reversePages } from "./operations";

const load = (bytes: Uint8Array) => PDFDocument.load(bytes, { updateMetadata: false });

async function fieldNames(bytes: Uint8Array): Promise<string[]> {
  return (await load(bytes))
    .getForm()
    .getFields()
    .map((field) => field.getName())
    .sort();
}

async function textValues(bytes: Uint8Array): Promise<Record<string, string | undefined>> {
  const form = (await load(bytes)).getForm();
  return Object.fromEntries(form.getFields().flatMap((field) => (field.constructor.name === "PDFTextField" ? [[field.getName(), form.getTextField(field.getName()).getText()]] : [])));
}

/** Each field's value as PDF.js, the viewer's reader, sees it on the widgets of the pages. */
async function pdfjsFieldValues(bytes: Uint8Array): Promise<Record<string, unknown>> {
  const task = getDocument({ data: bytes.slice(), verbosity: 0 });
  try {
    const doc = await task.promise;
    const values: Record<string, unknown> = {};
    for (let n = 1; n <= doc.numPages; n++) {
      for (const annot of await (await doc.getPage(n)).getAnnotations()) {
        if (annot.fieldName && !(annot.fieldName in values)) values[annot.fieldName] = annot.fieldValue;
      }
    }
    return values;
  } finally {
    await task.destroy();
  }
}

const HAS_QPDF = (() => {
  try {
    execFileSync("qpdf", ["--version"]);
    return true;
  } catch {
    return false;
  }
})();

/** qpdf's verdict on a file: its --check output, or throws with it. */
function qpdfCheck(bytes: Uint8Array): string {
  const folder = mkdtempSync(path.join(tmpdir(), "quillet-form-"));
  try {
    const file = path.join(folder, "result.pdf");
    writeFileSync(file, bytes);
    return execFileSync("qpdf", ["--check", file], { encoding: "utf8" });
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

describe("values of pages left out stay behind", () => {
  test.each([
    { what: "extract page 1", indices: [0], kept: ["person.name", "shared", "size"], gone: [SPREAD_VALUES.ssn, SPREAD_VALUES.notes] },
    { what: "delete page 2", indices: [0, 2], kept: ["notes", "person.name", "shared", "size"], gone: [SPREAD_VALUES.ssn] },
    { what: "extract page 2", indices: [1], kept: ["extra", "person.ssn", "size"], gone: [SPREAD_VALUES.name, SPREAD_VALUES.shared, SPREAD_VALUES.notes] },
  ])("$what: only fields with widgets on the kept pages, and no trace of the others", async ({ indices, kept, gone }) => {
    const source = await makeSpreadForm();
    for (const value of Object.values(SPREAD_VALUES)) expect(savedFileMentions(source, value), value).toBe(true);
    const result = await copyPagesByIndex(source, indices);
    for (const value of gone) expect(savedFileMentions(result, value), value).toBe(false);
    expect(await fieldNames(result)).toEqual(kept);
  });

  test("a field with widgets on kept and removed pages keeps its value and only the kept widget", async () => {
    const result = await copyPagesByIndex(await makeSpreadForm(), [0]);
    const form = (await load(result)).getForm();
    const shared = form.getTextField("shared");
    expect(shared.getText()).toBe(SPREAD_VALUES.shared);
    expect(shared.acroField.getWidgets()).toHaveLength(1);
    expect(form.getTextField("person.name").getText()).toBe(SPREAD_VALUES.name);
    // The shared parent "person" lists only its kid on the kept page.
    const person = form.getTextField("person.name").acroField.getParent()!;
    expect(person.Kids()!.size()).toBe(1);
  });

  test("a radio group split over pages keeps the buttons of the kept page, each with its own export value", async () => {
    // M, the chosen button, is on page 2: nothing is chosen among the buttons kept.
    const doc = await load(await copyPagesByIndex(await makeSpreadForm(), [0]));
    const size = doc.getForm().getRadioGroup("size");
    expect(size.getOptions()).toEqual(["S", "L"]);
    expect(size.getSelected()).toBeUndefined();
    size.select("L");
    const filled = await doc.save();
    expect((await load(filled)).getForm().getRadioGroup("size").getSelected()).toBe("L");
    expect((await pdfjsFieldValues(filled)).size).toBe("L");

    // L chosen in the source moves from third to second place and stays chosen.
    const source = await load(await makeSpreadForm());
    source.getForm().getRadioGroup("size").select("L");
    const result = await copyPagesByIndex(await source.save(), [0]);
    expect((await load(result)).getForm().getRadioGroup("size").getSelected()).toBe("L");
    expect((await pdfjsFieldValues(result)).size).toBe("L");
  });

  test("PDF.js reads the kept fields with their values, and the clashing ones under their new names", async () => {
    expect(await pdfjsFieldValues(await copyPagesByIndex(await makeSpreadForm(), [0]))).toEqual({
      "person.name": SPREAD_VALUES.name,
      shared: SPREAD_VALUES.shared,
      size: "Off", // its chosen button, M, was on page 2
    });
    const twice = await pdfjsFieldValues(await mergePdfs([await makeSpreadForm(), await makeSpreadForm()]));
    expect(twice).toMatchObject({ "person.ssn": SPREAD_VALUES.ssn, "person+1.ssn": SPREAD_VALUES.ssn, notes: SPREAD_VALUES.notes, "notes+1": SPREAD_VALUES.notes });
  });

  test("1040: extracting page 1 writes page 1's widgets only, and page 2's typed value is gone", async () => {
    const bytes = corpusFile("prefilled_f1040.pdf");
    const source = await load(bytes);
    const page1Widgets = source.getPage(0).node.Annots()!.size();
    expect(savedFileMentions(bytes, "foobar")).toBe(true); // typed into a field of page 2

    const result = await copyPagesByIndex(bytes, [0]);
    expect(savedFileMentions(result, "foobar")).toBe(false);
    const doc = await load(result);
    const fields = doc.getForm().getFields();
    const widgets = fields.flatMap((field) => field.acroField.getWidgets());
    expect(widgets.length).toBe(page1Widgets);
    expect(fields.every((field) => field.getName().startsWith("topmostSubform[0].Page1[0]."))).toBe(true);
  });
});

describe("fields on kept pages stay fillable", () => {
  test.each([
    { what: "copyPagesByIndex", run: (b: Uint8Array) => copyPagesByIndex(b, [2, 0, 1]) },
    { what: "reversePages", run: (b: Uint8Array) => reversePages(b) },
    { what: "buildFromPagePlan", run: (b: Uint8Array) => buildFromPagePlan([b], [0, 1, 2].map((pageIndex) => ({ fileIndex: 0, pageIndex, rotation: 90 }))) },
    { what: "mergePdfs", run: (b: Uint8Array) => mergePdfs([b]) },
  ])("$what keeps the form, its default appearance, fonts and drawing flag", async ({ run }) => {
    const source = await makeSpreadForm();
    const result = await run(source);
    expect(await fieldNames(result)).toEqual(await fieldNames(source));

    const doc = await load(result);
    const acroForm = doc.catalog.lookup(PDFName.of("AcroForm"), PDFDict);
    expect(acroForm.lookup(PDFName.of("DA"), PDFString).asString()).toMatch(/Helv/);
    const fonts = acroForm.lookup(PDFName.of("DR"), PDFDict).lookup(PDFName.of("Font"), PDFDict);
    const helv = fonts.lookup(PDFName.of("Helv"), PDFDict);
    expect(helv.get(PDFName.of("BaseFont"))).toBe(PDFName.of("Helvetica"));

    expect(acroForm.get(PDFName.of("NeedAppearances"))).toBe(PDFBool.True);
    // Filling and saving works on the result.
    doc.getForm().getTextField("person.name").setText("Filled after");
    expect(await textValues(await doc.save())).toMatchObject({ "person.name": "Filled after" });
  });

  test("a merge keeps the first form's resources, adds the second's, and keeps its calculation order", async () => {
    const merged = await load(await mergePdfs([await makeSpreadForm(), corpusFile("160F-2019.pdf")]));
    const acroForm = merged.catalog.lookup(PDFName.of("AcroForm"), PDFDict);
    const resources = acroForm.lookup(PDFName.of("DR"), PDFDict);
    const fonts = resources.lookup(PDFName.of("Font"), PDFDict);
    expect(fonts.keys().map((key) => key.decodeText()).sort()).toEqual(["Arial", "HeBo", "Helv", "ZaDb"]);
    expect(fonts.lookup(PDFName.of("Helv"), PDFDict).get(PDFName.of("Encoding"))).toBe(PDFName.of("WinAnsiEncoding")); // the spread form's own
    expect(resources.lookup(PDFName.of("Encoding"), PDFDict).has(PDFName.of("PDFDocEncoding"))).toBe(true);

    const order = acroForm.lookup(PDFName.of("CO"), PDFArray).asArray();
    expect(order).toHaveLength(6);
    const fieldRefs = new Set(merged.getForm().getFields().map((field) => field.ref));
    for (const ref of order) expect(fieldRefs.has(ref as PDFRef)).toBe(true);
  });

  test("the drawing flag is carried as the source has it", async () => {
    const spread = await load(await copyPagesByIndex(await makeSpreadForm(), [0]));
    expect(spread.catalog.lookup(PDFName.of("AcroForm"), PDFDict).get(PDFName.of("NeedAppearances"))).toBe(PDFBool.True);
    const plain = await load(await copyPagesByIndex(await makeForm(), [0]));
    expect(plain.catalog.lookup(PDFName.of("AcroForm"), PDFDict).get(PDFName.of("NeedAppearances"))).toBeUndefined();
  });

  test("a document without a form gets none, nor do pages without fields taken from a form", async () => {
    const plain = await makePages(2);
    expect((await load(await mergePdfs([plain]))).catalog.get(PDFName.of("AcroForm"))).toBeUndefined();
    const mixed = await mergePdfs([plain, await makeForm()]);
    expect((await load(await copyPagesByIndex(mixed, [1]))).catalog.get(PDFName.of("AcroForm"))).toBeUndefined();
    expect(await fieldNames(await copyPagesByIndex(mixed, [2]))).toEqual(await fieldNames(await makeForm()));
  });
});

describe("clashing field names", () => {
  test("merging a form with itself renames the second copy's top-level fields, and both stay independent", async () => {
    const form = await makeForm();
    const merged = await mergePdfs([form, form]);
    const names = await fieldNames(merged);
    const originals = await fieldNames(form);
    expect(names).toEqual(
      [...originals, ...originals.map((name) => name.replace(/^([^.]+)/, "$1+1"))].sort(),
    );

    const doc = await load(merged);
    doc.getForm().getTextField("person.name").setText("first");
    doc.getForm().getTextField("person+1.name").setText("second");
    const values = await textValues(await doc.save());
    expect(values["person.name"]).toBe("first");
    expect(values["person+1.name"]).toBe("second");
  });

  test("a third copy takes the next free suffix, and a page copied twice gets its own fields", async () => {
    const form = await makeForm();
    expect((await fieldNames(await mergePdfs([form, form, form]))).filter((name) => name.startsWith("agree"))).toEqual(["agree", "agree+1", "agree+2"]);
    expect((await fieldNames(await copyPagesByIndex(form, [0, 0]))).filter((name) => name.startsWith("agree"))).toEqual(["agree", "agree+1"]);
  });

  test("the 1040 merged with itself keeps 2 × its widgets under two distinct roots", async () => {
    const bytes = corpusFile("prefilled_f1040.pdf");
    const widgetsOf = async (b: Uint8Array) => (await load(b)).getForm().getFields().flatMap((field) => field.acroField.getWidgets()).length;
    const merged = await mergePdfs([bytes, bytes]);
    expect(await widgetsOf(merged)).toBe(2 * (await widgetsOf(bytes)));
    const roots = new Set((await fieldNames(merged)).map((name) => name.split(".")[0]));
    expect([...roots].sort()).toEqual(["topmostSubform[0]", "topmostSubform[0]+1"]);
  });
});

describe.skipIf(!HAS_QPDF)("results pass qpdf's check", () => {
  test.each([
    { what: "1040 page 1", run: () => copyPagesByIndex(corpusFile("prefilled_f1040.pdf"), [0]) },
    { what: "1040 merged with a five-page form", run: () => mergePdfs([corpusFile("prefilled_f1040.pdf"), corpusFile("issue14023.pdf")]) },
    { what: "spread form, page 2 deleted", run: async () => copyPagesByIndex(await makeSpreadForm(), [0, 2]) },
  ])("$what", async ({ run }) => {
    const result = await run();
    expect(qpdfCheck(result)).toMatch(/No syntax or stream encoding errors found/);
  });
});

describe("widgets keep pointing at their own page", () => {
  test("every kept widget's /P names the page that lists it", async () => {
    const doc = await load(await copyPagesByIndex(await makeSpreadForm(), [2, 0]));
    for (const page of doc.getPages()) {
      for (const ref of page.node.lookup(PDFName.of("Annots"), PDFArray).asArray()) {
        const annot = doc.context.lookup(ref as PDFRef, PDFDict);
        const back = annot.get(PDFName.of("P"));
        if (back) expect(back).toBe(page.ref);
      }
    }
  });
});
