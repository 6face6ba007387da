import { PDFDocument, PDFName, PDFString, StandardFonts, type PDFPage, type PDFRef } from "pdf-lib";

/** Values typed into the spread form, each on one page only (the shared one on pages 1 and 3). */
export const SPREAD_VALUES = {
  name: "Ada-on-page-one",
  ssn: "SSN-on-page-two",
  notes: "Notes-on-page-three",
  shared: "Shared-on-one-and-three",
} as const;

/**
 * A three-page form whose fields spread over the pages the way tax forms do: "person.name"
 * on page 1 and "person.ssn" on page 2 share the parent "person"; "shared" has one widget
 * on page 1 and one on page 3; "notes" is on page 3; "extra" (a check box) on page 2; the
 * radio group "size" has S and L on page 1 and M on page 2, with M chosen. Each
 * page also draws its number. The form asks readers to draw appearances and has a
 * default appearance naming a font of its default resources.
 */
export async function makeSpreadForm(): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  const pages = [1, 2, 3].map((n) => {
    const page = doc.addPage([400, 400]);
    page.drawText(`page ${n}`, { x: 20, y: 20, size: 12, font });
    return page;
  });
  const form = doc.getForm();
  const name = form.createTextField("person.name");
  name.addToPage(pages[0], { x: 20, y: 300, width: 200, height: 20 });
  name.setText(SPREAD_VALUES.name);
  const ssn = form.createTextField("person.ssn");
  ssn.addToPage(pages[1], { x: 20, y: 300, width: 200, height: 20 });
  ssn.setText(SPREAD_VALUES.ssn);
  const shared = form.createTextField("shared");
  shared.addToPage(pages[0], { x: 20, y: 250, width: 200, height: 20 });
  shared.addToPage(pages[2], { x: 20, y: 250, width: 200, height: 20 });
  shared.setText(SPREAD_VALUES.shared);
  const notes = form.createTextField("notes");
  notes.addToPage(pages[2], { x: 20, y: 300, width: 200, height: 20 });
  notes.setText(SPREAD_VALUES.notes);
  form.createCheckBox("extra").addToPage(pages[1], { x: 20, y: 200, width: 16, height: 16 });
  const size = form.createRadioGroup("size");
  size.addOptionToPage("S", pages[0], { x: 20, y: 150, width: 16, height: 16 });
  size.addOptionToPage("M", pages[1], { x: 60, y: 150, width: 16, height: 16 });
  size.addOptionToPage("L", pages[0], { x: 100, y: 150, width: 16, height: 16 });
  size.select("M");
  const acroForm = form.acroForm.dict;
  acroForm.set(PDFName.of("NeedAppearances"), doc.context.obj(true));
  acroForm.set(PDFName.of("DA"), PDFString.of("/Helv 0 Tf 0 g"));
  const helv = doc.context.register(doc.context.obj({ Type: "Font", Subtype: "Type1", BaseFont: "Helvetica", Encoding: "WinAnsiEncoding" }));
  acroForm.set(PDFName.of("DR"), doc.context.obj({ Font: { Helv: helv } }));
  return doc.save();
}

/** What each link on page 1 of the linked document does; links are in this order. */
export const LINKS = [
  "explicit to page 2",
  "explicit to page 3",
  "named (tree) to page 3",
  "named (old dictionary) to page 2",
  "GoTo page 3, then a web address",
  "web address only",
  "page index 2 (page 3)",
] as const;

/**
 * Three pages; page 1 carries the links of LINKS, in order, each with /Contents naming it.
 * Named destinations: "third" in the /Names tree (page 3), "second" in the old /Dests
 * dictionary (page 2).
 */
export async function makeLinkedPages(): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const pages = [1, 2, 3].map(() => doc.addPage([300, 300]));
  const context = doc.context;
  const dest = (page: PDFPage) => context.obj([page.ref, "XYZ", 0, 300, null]);
  const uri = context.obj({ S: "URI", URI: PDFString.of("https://example.org/") });
  const actions: Record<(typeof LINKS)[number], Record<string, unknown>> = {
    "explicit to page 2": { Dest: dest(pages[1]) },
    "explicit to page 3": { Dest: dest(pages[2]) },
    "named (tree) to page 3": { Dest: PDFString.of("third") },
    "named (old dictionary) to page 2": { A: context.obj({ S: "GoTo", D: PDFName.of("second") }) },
    "GoTo page 3, then a web address": { A: context.obj({ S: "GoTo", D: dest(pages[2]), Next: uri }) },
    "web address only": { A: uri },
    "page index 2 (page 3)": { Dest: context.obj([2, "Fit"]) },
  };
  const refs: PDFRef[] = LINKS.map((what, i) =>
    context.register(
      context.obj({
        Type: "Annot",
        Subtype: "Link",
        Rect: [10, 10 + 30 * i, 100, 30 + 30 * i],
        Contents: PDFString.of(what),
        ...actions[what],
      }),
    ),
  );
  pages[0].node.set(PDFName.of("Annots"), context.obj(refs));
  doc.catalog.set(PDFName.of("Names"), context.obj({ Dests: context.obj({ Names: [PDFString.of("third"), dest(pages[2])] }) }));
  doc.catalog.set(PDFName.of("Dests"), context.obj({ second: context.obj({ D: dest(pages[1]) }) }));
  return doc.save();
}
