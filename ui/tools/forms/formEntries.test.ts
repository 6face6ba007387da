import "../testing/quietPdfLib";
import { describe, expect, test } from "vitest";
import { PdfOperationError } from "../shared/errors";
import { corpusFile } from "../testing/corpus";
import { makeForm, makeNoForm, signatureDictText, SIGNATURE_NAME } from "../testing/makeForm";
import { applyFormEntries } from "./applyForm";
import { readFormEntries, type FormFieldEntry } from "./formEntries";
import { PDFDocument, PDFDropdown } from "pdf-lib";

function withValues(entries: FormFieldEntry[], values: Record<string, string | boolean>): FormFieldEntry[] {
  return entries.map((entry) => {
    if (!(entry.name in values)) return entry;
    const value = values[entry.name];
    return entry.kind === "checkbox" ? { ...entry, checked: value as boolean } : { ...entry, value: value as string };
  });
}

describe("reading a form", () => {
  test("lists every field in form order with its kind, options and value", async () => {
    expect(await readFormEntries(await makeForm())).toEqual([
      { name: "person.name", kind: "text", value: "" },
      { name: "agree", kind: "checkbox", checked: false },
      { name: "country", kind: "choice", options: ["Belgium", "France", "Luxembourg"], value: "" },
      { name: "size", kind: "choice", options: ["S", "M", "L"], value: "" },
      { name: "code", kind: "text", value: "" },
      { name: "colours", kind: "choice", options: ["Blue", "Green", "Red"], value: "" },
      { name: SIGNATURE_NAME, kind: "text", value: "" },
    ]);
  });

  test("reads values filled in by another application", async () => {
    const entries = await readFormEntries(corpusFile("prefilled_f1040.pdf"));
    expect(entries).toHaveLength(236);
    expect(entries.find((e) => e.name === "topmostSubform[0].Page2[0].p2-t124[0]")).toMatchObject({ kind: "text", value: "foobar" });
    expect(entries.find((e) => e.name === "topmostSubform[0].Page2[0].c1_01_0_[0]")).toMatchObject({ kind: "checkbox", checked: true });
  });

  test("maps every kind of a real form; buttons come out as text entries", async () => {
    const kinds = (await readFormEntries(corpusFile("resetform.pdf"))).map((e) => e.kind);
    expect(kinds.filter((k) => k === "text")).toHaveLength(8);
    expect(kinds.filter((k) => k === "checkbox")).toHaveLength(4);
    expect(kinds.filter((k) => k === "choice")).toHaveLength(3);
  });

  test("a document without a form has no entries; an unreadable one fails", async () => {
    expect(await readFormEntries(await makeNoForm())).toEqual([]);
    await expect(readFormEntries(corpusFile("not_a_pdf.pdf"))).rejects.toBeInstanceOf(PdfOperationError);
  });
});

describe("applying entries", () => {
  test("round trip: text, check box, dropdown, radio group and option list; the signature untouched", async () => {
    const source = await makeForm();
    const entries = withValues(await readFormEntries(source), {
      "person.name": "Alice Martin",
      agree: true,
      country: "France",
      size: "M",
      code: "AB1",
      colours: "Green",
      [SIGNATURE_NAME]: "forged",
    });
    const filled = await applyFormEntries(source, entries);
    expect(await readFormEntries(filled)).toEqual(withValues(entries, { [SIGNATURE_NAME]: "" }));
    expect(await signatureDictText(filled)).toBe(await signatureDictText(source));
  });

  test("a value the field cannot take leaves that field alone and the others are written", async () => {
    const source = await applyFormEntries(await makeForm(), [{ name: "country", kind: "choice", options: [], value: "Belgium" }]);
    const entries = withValues(await readFormEntries(source), {
      "person.name": "Bob",
      country: "Atlantis",
      size: "XL",
      code: "TOO LONG",
      colours: "Purple",
    });
    const after = await readFormEntries(await applyFormEntries(source, entries));
    expect(after).toEqual(withValues(entries, { country: "Belgium", size: "", code: "", colours: "" }));
    const doc = await PDFDocument.load(await applyFormEntries(source, entries));
    expect((doc.getForm().getField("country") as PDFDropdown).isEditable()).toBe(false);
  });

  test("an empty text clears the field, an unchecked box is unchecked, an empty choice keeps its selection", async () => {
    const filled = await applyFormEntries(await makeForm(), withValues(await readFormEntries(await makeForm()), { "person.name": "Carol", agree: true, size: "L" }));
    const cleared = await applyFormEntries(filled, withValues(await readFormEntries(filled), { "person.name": "", agree: false, size: "" }));
    expect((await readFormEntries(cleared)).slice(0, 4).map((e) => ("checked" in e ? e.checked : e.value))).toEqual(["", false, "", "L"]);
  });

  test("names that match no field are ignored", async () => {
    const source = await makeForm();
    const after = await readFormEntries(await applyFormEntries(source, [{ name: "nope", kind: "text", value: "x" }]));
    expect(after).toEqual(await readFormEntries(source));
  });

  test("text outside Helvetica's encoding fails the whole apply", async () => {
    const source = await makeForm();
    await expect(applyFormEntries(source, [{ name: "person.name", kind: "text", value: "Ωμέγα" }])).rejects.toBeInstanceOf(PdfOperationError);
  });

  test("a real form filled by another application takes new values and keeps the rest", async () => {
    const source = corpusFile("resetform.pdf");
    const before = await readFormEntries(source);
    const firstText = before.findIndex((e) => e.kind === "text");
    const changed = before.map((e, i) => (i === firstText && e.kind === "text" ? { ...e, value: "Filled by Quillet" } : e));
    const after = await readFormEntries(await applyFormEntries(source, changed));
    expect(after).toEqual(changed);
  });

  test("a signature in a real file is read as an empty text and left as it was", async () => {
    const source = corpusFile("xfa_filled_imm1344e_recompressed.pdf");
    const entries = await readFormEntries(source);
    expect(entries).toEqual([{ name: expect.any(String), kind: "text", value: "" }]);
    const filled = await applyFormEntries(source, [{ ...entries[0], value: "x" } as FormFieldEntry]);
    const before = await PDFDocument.load(source);
    const after = await PDFDocument.load(filled);
    const dictOf = (doc: PDFDocument) => doc.getForm().getFields()[0].acroField.dict.toString();
    expect(dictOf(after)).toBe(dictOf(before));
  });
});
