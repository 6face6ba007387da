import "../testing/quietPdfLib";
import { describe, expect, test } from "vitest";
import { PdfOperationError } from "../shared/errors";
import { corpusFile } from "../testing/corpus";
import { changedFields, fieldSnapshots, streamText } from "../testing/formSnapshot";
import { makeForm, makeFormFromElsewhere, makeNoForm, signatureDictText, SIGNATURE_NAME } from "../testing/makeForm";
import { applyFormEntries } from "./applyForm";
import { readFormEntries, type FormFieldEntry } from "./formEntries";
import { PDFBool, PDFDict, PDFDocument, PDFDropdown, PDFName, PDFRawStream, PDFRef } from "pdf-lib";

/** Options whose stored and shown texts are the same. */
const plain = (...texts: string[]) => texts.map((text) => ({ value: text, label: text }));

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
      { name: "country", kind: "choice", options: plain("Belgium", "France", "Luxembourg"), value: "" },
      { name: "size", kind: "choice", options: plain("S", "M", "L"), value: "" },
      { name: "code", kind: "text", value: "" },
      { name: "colours", kind: "choice", options: plain("Blue", "Green", "Red"), value: "" },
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
    expect((await readFormEntries(cleared)).slice(0, 4).map((e) => (e.kind === "checkbox" ? e.checked : "value" in e ? e.value : null))).toEqual(["", false, "", "L"]);
  });

  test("names that match no field are ignored", async () => {
    const source = await makeForm();
    const after = await readFormEntries(await applyFormEntries(source, [{ name: "nope", kind: "text", value: "x" }]));
    expect(after).toEqual(await readFormEntries(source));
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

/** The first normal appearance stream of the field's first widget, decoded. */
async function normalAppearance(bytes: Uint8Array, name: string): Promise<string | undefined> {
  const doc = await PDFDocument.load(bytes);
  const widget = doc.getForm().getField(name).acroField.getWidgets()[0];
  const normal = widget.getAppearances()?.normal;
  const stream = normal instanceof PDFRef || normal instanceof PDFRawStream ? doc.context.lookup(normal as PDFRef) : undefined;
  return stream instanceof PDFRawStream ? streamText(stream) : undefined;
}

describe("forms as other applications leave them", () => {
  test("export values: the shown texts are listed with the stored codes, the chosen one is found by its code", async () => {
    const entries = await readFormEntries(await makeFormFromElsewhere());
    expect(entries.find((e) => e.name === "letter")).toEqual({
      name: "letter",
      kind: "choice",
      options: [
        { value: "a", label: "Alpha" },
        { value: "b", label: "Bravo" },
        { value: "c", label: "Charlie" },
      ],
      value: "b",
    });
    expect(entries.find((e) => e.name === "grade")).toMatchObject({ kind: "choice", value: "y" });
  });

  test("choosing an option with an export value stores the code and draws the shown text", async () => {
    const source = await makeFormFromElsewhere();
    const filled = await applyFormEntries(source, withValues(await readFormEntries(source), { letter: "c", grade: "z" }));
    const doc = await PDFDocument.load(filled);
    const stored = (name: string) => doc.getForm().getField(name).acroField.dict.get(PDFName.of("V"))?.toString();
    expect([stored("letter"), stored("grade")]).toEqual(["(c)", "(z)"]);
    expect((await readFormEntries(filled)).filter((e) => e.kind === "choice").map((e) => "value" in e && e.value)).toEqual(["c", "z"]);
    // Helvetica's codes for the shown words, as pdf-lib writes them: "Charlie" and "Poor".
    expect(await normalAppearance(filled, "letter")).toContain("<436861726C6965>");
    expect(await normalAppearance(filled, "grade")).toContain("<506F6F72>");
  });

  test("an empty rich-text field is shown as unreadable; the others are read and written", async () => {
    const source = await makeFormFromElsewhere();
    const entries = await readFormEntries(source);
    expect(entries.map((e) => [e.name, e.kind])).toEqual([
      ["plain", "text"],
      ["greek", "text"],
      ["letter", "choice"],
      ["grade", "choice"],
      ["notes", "unreadable"],
      ["ok", "checkbox"],
    ]);
    const filled = await applyFormEntries(source, withValues(entries, { plain: "written", ok: true }));
    expect((await readFormEntries(filled)).map((e) => (e.kind === "checkbox" ? e.checked : "value" in e ? e.value : e.kind))).toEqual([
      "written",
      "Ωμέγα",
      "b",
      "y",
      "unreadable",
      true,
    ]);
    expect(changedFields(await fieldSnapshots(source), await fieldSnapshots(filled))).toEqual(["plain", "ok"]);
  });

  test("saving without changes leaves every field as it was, a prefilled value Helvetica cannot draw included", async () => {
    const source = await makeFormFromElsewhere();
    const saved = await applyFormEntries(source, await readFormEntries(source));
    expect(changedFields(await fieldSnapshots(source), await fieldSnapshots(saved))).toEqual([]);
  });

  test("only the changed field is written and redrawn; a box turned on keeps the form's own pictures", async () => {
    const source = await makeForm();
    const filled = await applyFormEntries(source, withValues(await readFormEntries(source), { "person.name": "Dora", agree: true }));
    expect(changedFields(await fieldSnapshots(source), await fieldSnapshots(filled))).toEqual(["person.name", "agree"]);
    const doc = await PDFDocument.load(filled);
    const box = doc.getForm().getField("agree").acroField.getWidgets()[0];
    const sourceBox = (await PDFDocument.load(source)).getForm().getField("agree").acroField.getWidgets()[0];
    expect(box.getAppearanceState()).toEqual(PDFName.of("Yes"));
    expect(box.dict.get(PDFName.of("AP"))?.toString()).toBe(sourceBox.dict.get(PDFName.of("AP"))?.toString());
  });

  test("text Helvetica cannot draw is stored; viewers are asked to draw it and the other changes are written", async () => {
    const source = await makeFormFromElsewhere();
    const filled = await applyFormEntries(source, withValues(await readFormEntries(source), { plain: "Ἀριστοτέλης", letter: "a" }));
    expect((await readFormEntries(filled)).slice(0, 3).map((e) => "value" in e && e.value)).toEqual(["Ἀριστοτέλης", "Ωμέγα", "a"]);
    const doc = await PDFDocument.load(filled);
    const form = doc.getForm();
    expect(form.acroForm.dict.get(PDFName.of("NeedAppearances"))).toBe(PDFBool.True);
    // The old picture would show the old value; the field has none now and viewers draw it.
    expect(form.getField("plain").acroField.getWidgets()[0].dict.has(PDFName.of("AP"))).toBe(false);
    expect(changedFields(await fieldSnapshots(source), await fieldSnapshots(filled))).toEqual(["plain", "letter"]);
  });
});

describe("real forms", () => {
  test("a tax form saved without changes: none of its fields is rewritten", async () => {
    const source = corpusFile("prefilled_f1040.pdf");
    const saved = await applyFormEntries(source, await readFormEntries(source));
    const before = await fieldSnapshots(source);
    expect(before.size).toBeGreaterThan(200);
    expect(changedFields(before, await fieldSnapshots(saved))).toEqual([]);
  });

  test("a dropdown with export values shows its texts and stores the code", async () => {
    const source = corpusFile("resetform.pdf");
    const entries = await readFormEntries(source);
    expect(entries.find((e) => e.name === "Dropdown12")).toMatchObject({
      options: [
        { value: "a", label: "A" },
        { value: "b", label: "B" },
        { value: "c", label: "C" },
      ],
      value: "a",
    });
    const filled = await applyFormEntries(source, withValues(entries, { Dropdown12: "c" }));
    const field = (await PDFDocument.load(filled)).getForm().getField("Dropdown12");
    expect(field.acroField.dict.get(PDFName.of("V"))?.toString()).toBe("(c)");
    expect(changedFields(await fieldSnapshots(source), await fieldSnapshots(filled))).toEqual(["Dropdown12"]);
  });
});
