import "../testing/quietPdfLib";
import { PDFArray, PDFDict, PDFDocument, PDFName } from "pdf-lib";
import { describe, expect, test } from "vitest";
import { PdfOperationError, UserFacingError } from "../shared/errors";
import { corpusFile } from "../testing/corpus";
import { makeForm, makeNoForm } from "../testing/makeForm";
import { pageContentOps } from "../testing/contentOps";
import { drawnText } from "../testing/pdfjsText";
import { applyFormEntries } from "./applyForm";
import { flattenForm, flattenOpenDocument, NO_FIELDS_TO_FLATTEN } from "./flattenForm";

/** Widget annotations still listed by any page. */
async function widgetsLeft(bytes: Uint8Array): Promise<number> {
  const doc = await PDFDocument.load(bytes, { ignoreEncryption: true });
  let count = 0;
  for (const page of doc.getPages()) {
    const annots = page.node.lookupMaybe(PDFName.of("Annots"), PDFArray);
    for (const item of annots?.asArray() ?? []) {
      const annot = doc.context.lookupMaybe(item, PDFDict);
      if (annot?.get(PDFName.of("Subtype")) === PDFName.of("Widget")) count++;
    }
  }
  return count;
}

async function hasAcroForm(bytes: Uint8Array): Promise<boolean> {
  const doc = await PDFDocument.load(bytes, { ignoreEncryption: true });
  return doc.catalog.has(PDFName.of("AcroForm"));
}

const pageText = async (bytes: Uint8Array) => (await drawnText(bytes)).map((page) => page.map((run) => run.str).join(" "));

describe("flattenForm", () => {
  test("a filled form: every field counted, none left, the values drawn into the page", async () => {
    const filled = await applyFormEntries(await makeForm(), [
      { name: "person.name", kind: "text", value: "Alice Martin" },
      { name: "agree", kind: "checkbox", checked: true },
      { name: "country", kind: "choice", options: [], value: "Luxembourg" },
      { name: "size", kind: "choice", options: [], value: "M" },
    ]);
    const { bytes, fields } = await flattenForm(filled);
    expect(fields).toBe(7);
    expect(await hasAcroForm(bytes)).toBe(false);
    expect(await widgetsLeft(bytes)).toBe(0);
    const [text] = await pageText(bytes);
    expect(text).toContain("Alice Martin");
    expect(text).toContain("Luxembourg");
    // Every widget with an appearance is drawn: the text fields, the dropdown, the option
    // list, the check box and all three radio buttons (the unsigned signature has none).
    const page = (await PDFDocument.load(bytes)).getPage(0);
    expect(pageContentOps(page).filter((op) => op.op === "Do")).toHaveLength(8);
  });

  test("two fields are reported as two", async () => {
    const doc = await PDFDocument.create();
    const page = doc.addPage();
    doc.getForm().createTextField("a").addToPage(page, { x: 10, y: 10 });
    doc.getForm().createTextField("b").addToPage(page, { x: 10, y: 100 });
    const { fields, bytes } = await flattenForm(await doc.save());
    expect(fields).toBe(2);
    expect(await widgetsLeft(bytes)).toBe(0);
  });

  test("a form filled by another application keeps its values visible", async () => {
    const { bytes, fields } = await flattenForm(corpusFile("prefilled_f1040.pdf"));
    expect(fields).toBe(236);
    expect(await widgetsLeft(bytes)).toBe(0);
    expect((await pageText(bytes))[1]).toContain("foobar");
  }, 120_000);

  test("widgets whose field tree names pages that are gone are still removed", async () => {
    // merged_sample's fields came through a merge; pdf-lib's own flatten throws on it.
    const source = corpusFile("merged_sample.pdf");
    const { bytes, fields } = await flattenForm(source);
    expect(fields).toBeGreaterThan(0);
    expect(await widgetsLeft(bytes)).toBe(0);
    expect(await hasAcroForm(bytes)).toBe(false);
    expect((await PDFDocument.load(bytes)).getPageCount()).toBe(56);
  }, 120_000);

  test.each(["resetform.pdf", "160F-2019.pdf", "bug1883609.pdf", "js-buttons.pdf", "issue14023.pdf", "issue17492.pdf", "annotation-choice-widget.pdf"])(
    "%s flattens completely",
    async (file) => {
      const { bytes, fields } = await flattenForm(corpusFile(file));
      expect(fields).toBeGreaterThan(0);
      expect(await widgetsLeft(bytes)).toBe(0);
      expect(await hasAcroForm(bytes)).toBe(false);
    },
  );

  test("a document without fields reports 0 and comes back unchanged", async () => {
    for (const source of [await makeNoForm(), corpusFile("rotation.pdf")]) {
      const { bytes, fields } = await flattenForm(source);
      expect(fields).toBe(0);
      expect(bytes).toEqual(source);
    }
  });

  test("the one-click tool refuses a document without fields with the user's message", async () => {
    await expect(flattenOpenDocument(await makeNoForm())).rejects.toEqual(new UserFacingError(NO_FIELDS_TO_FLATTEN));
    expect(await widgetsLeft(await flattenOpenDocument(await makeForm()))).toBe(0);
  });

  test.each(["zero_bytes.pdf", "not_a_pdf.pdf", "poppler-85140-0.pdf"])("%s fails as an operation, not as missing fields", async (file) => {
    await expect(flattenForm(corpusFile(file))).rejects.toBeInstanceOf(PdfOperationError);
  });
});
