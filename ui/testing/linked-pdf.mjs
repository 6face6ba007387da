// A small PDF that links: on its first page an internal link to page 3 (explicit destination),
// one to page 2 by name, a web link and a mail link; an outline nested two levels deep; every
// page carries a known line of text. Used by unit and browser tests of links and bookmarks.
import { PDFDocument, PDFName, PDFString, StandardFonts } from "pdf-lib";

export const LINKED_PDF_WEB_ADDRESS = "https://example.org/reading?paper=1";
export const LINKED_PDF_PAGES = 5;

/** The text line on each page: "Line of page N" (one-based). */
export const linkedPdfLine = (index) => `Line of page ${index + 1} with a known sentence`;

/** Rectangles of the first page's links, in points from the bottom left: [x1, y1, x2, y2]. */
export const LINKED_PDF_LINKS = {
  toPage3: [50, 600, 250, 630],
  toNamedPage2: [50, 550, 250, 580],
  web: [50, 500, 250, 530],
  mail: [50, 450, 250, 480],
};

/** The outline: titles with their zero-based target pages and children. */
export const LINKED_PDF_OUTLINE = [
  { title: "Introduction", page: 0, children: [] },
  {
    title: "Method",
    page: 1,
    children: [
      { title: "Setup", page: 2, children: [] },
      { title: "Measures", page: 3, children: [] },
    ],
  },
  { title: "Results", page: 4, children: [] },
];

export async function makeLinkedPdf() {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  const pages = [];
  for (let i = 0; i < LINKED_PDF_PAGES; i++) {
    const page = doc.addPage([612, 792]);
    page.drawText(linkedPdfLine(i), { x: 50, y: 700, size: 16, font });
    pages.push(page);
  }
  const { context } = doc;
  const fit = (index) => context.obj([pages[index].ref, PDFName.of("Fit")]);

  // Named destinations through the catalog's Dests dictionary.
  doc.catalog.set(PDFName.of("Dests"), context.obj({ chapter2: fit(1) }));

  const first = pages[0];
  const link = (rect, extra) => context.register(context.obj({ Type: "Annot", Subtype: "Link", Rect: rect, Border: [0, 0, 0], ...extra }));
  const annots = [
    link(LINKED_PDF_LINKS.toPage3, { Dest: fit(2) }),
    link(LINKED_PDF_LINKS.toNamedPage2, { Dest: PDFString.of("chapter2") }),
    link(LINKED_PDF_LINKS.web, { A: context.obj({ S: "URI", URI: PDFString.of(LINKED_PDF_WEB_ADDRESS) }) }),
    link(LINKED_PDF_LINKS.mail, { A: context.obj({ S: "URI", URI: PDFString.of("mailto:someone@example.org") }) }),
  ];
  first.node.set(PDFName.of("Annots"), context.obj(annots));
  first.drawText("Go to page 3", { x: 55, y: 610, size: 14, font });
  first.drawText("Go to chapter 2", { x: 55, y: 560, size: 14, font });
  first.drawText("Visit the website", { x: 55, y: 510, size: 14, font });
  first.drawText("Write to us", { x: 55, y: 460, size: 14, font });

  // The outline, built bottom up: every item knows its parent and neighbours.
  const outlinesRef = context.nextRef();
  const build = (entries, parentRef) => {
    const refs = entries.map(() => context.nextRef());
    entries.forEach((entry, n) => {
      const children = build(entry.children, refs[n]);
      const dict = { Title: PDFString.of(entry.title), Parent: parentRef, Dest: fit(entry.page) };
      if (n > 0) dict.Prev = refs[n - 1];
      if (n < refs.length - 1) dict.Next = refs[n + 1];
      if (children.length) Object.assign(dict, { First: children[0], Last: children.at(-1), Count: children.length });
      context.assign(refs[n], context.obj(dict));
    });
    return refs;
  };
  const top = build(LINKED_PDF_OUTLINE, outlinesRef);
  context.assign(outlinesRef, context.obj({ Type: "Outlines", First: top[0], Last: top.at(-1), Count: top.length }));
  doc.catalog.set(PDFName.of("Outlines"), outlinesRef);
  return doc.save();
}
