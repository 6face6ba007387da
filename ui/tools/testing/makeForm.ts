import { PDFDocument, PDFHexString, PDFName, PDFString } from "pdf-lib";

export const SIGNATURE_NAME = "approval";

/**
 * A one-page form: text "person.name", check box "agree", dropdown "country", radio group
 * "size" (S, M, L), text "code" limited to 3 characters, option list "colours", and an
 * unsigned signature field, in that order.
 */
export async function makeForm(): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const page = doc.addPage([612, 792]);
  const form = doc.getForm();
  form.createTextField("person.name").addToPage(page, { x: 50, y: 700, width: 200, height: 24 });
  form.createCheckBox("agree").addToPage(page, { x: 50, y: 650, width: 16, height: 16 });
  const country = form.createDropdown("country");
  country.addOptions(["Belgium", "France", "Luxembourg"]);
  country.addToPage(page, { x: 50, y: 600, width: 200, height: 24 });
  const size = form.createRadioGroup("size");
  ["S", "M", "L"].forEach((option, i) => size.addOptionToPage(option, page, { x: 50 + 40 * i, y: 550, width: 16, height: 16 }));
  const code = form.createTextField("code");
  code.setMaxLength(3);
  code.addToPage(page, { x: 50, y: 500, width: 60, height: 24 });
  const colours = form.createOptionList("colours");
  colours.addOptions(["Blue", "Green", "Red"]);
  colours.addToPage(page, { x: 300, y: 500, width: 100, height: 60 });

  // pdf-lib cannot make signature fields; this is the dictionary an unsigned one has.
  const signature = doc.context.register(
    doc.context.obj({
      Type: "Annot",
      Subtype: "Widget",
      FT: "Sig",
      T: PDFString.of(SIGNATURE_NAME),
      Rect: [300, 600, 500, 650],
      F: 4,
      P: page.ref,
    }),
  );
  page.node.addAnnot(signature);
  form.acroForm.addField(signature);
  return doc.save();
}

/** A page without a form at all. */
export async function makeNoForm(): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  doc.addPage([200, 200]);
  return doc.save();
}

/** The signature field's dictionary as written, to show that it was not touched. */
export async function signatureDictText(bytes: Uint8Array): Promise<string> {
  const doc = await PDFDocument.load(bytes);
  const field = doc.getForm().getField(SIGNATURE_NAME);
  const entries = field.acroField.dict.entries().filter(([key]) => key !== PDFName.of("P"));
  return entries.map(([key, value]) => `${key.toString()} ${value.toString()}`).sort().join("\n");
}

/**
 * A form as other applications leave them: text "plain"; text "greek" filled with
 * "Ωμέγα" and no appearance (Helvetica cannot draw it); dropdown "letter" and option
 * list "grade" whose options store a code and show a word ([(a)(Alpha)] …), with "b"
 * and "y" chosen; an empty rich-text field "notes"; check box "ok".
 */
export async function makeFormFromElsewhere(): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const page = doc.addPage([612, 792]);
  const form = doc.getForm();
  form.createTextField("plain").addToPage(page, { x: 50, y: 700, width: 200, height: 24 });
  const greek = form.createTextField("greek");
  greek.addToPage(page, { x: 50, y: 650, width: 200, height: 24 });
  greek.acroField.setValue(PDFHexString.fromText("Ωμέγα"));
  for (const widget of greek.acroField.getWidgets()) widget.dict.delete(PDFName.of("AP"));
  const coded = (name: string, pairs: string[][], chosen: string, y: number, list: boolean) => {
    const field = list ? form.createOptionList(name) : form.createDropdown(name);
    field.addOptions(pairs.map(([, label]) => label));
    field.addToPage(page, { x: 50, y, width: 200, height: list ? 60 : 24 });
    field.acroField.dict.set(PDFName.of("Opt"), doc.context.obj(pairs.map((pair) => pair.map((text) => PDFString.of(text)))));
    field.acroField.dict.set(PDFName.of("V"), PDFString.of(chosen));
  };
  coded("letter", [["a", "Alpha"], ["b", "Bravo"], ["c", "Charlie"]], "b", 600, false);
  coded("grade", [["x", "Excellent"], ["y", "Good"], ["z", "Poor"]], "y", 500, true);
  const notes = form.createTextField("notes");
  notes.addToPage(page, { x: 300, y: 700, width: 200, height: 24 });
  notes.enableRichFormatting();
  form.createCheckBox("ok").addToPage(page, { x: 300, y: 650, width: 16, height: 16 });
  // Saving without redrawing keeps the fields as written above, stale pictures included.
  return doc.save({ updateFieldAppearances: false });
}
