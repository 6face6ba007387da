import { deflateSync } from "node:zlib";
import { PDFArray, PDFDict, PDFDocument, PDFHexString, PDFName, PDFNumber, PDFString, StandardFonts, type PDFRef } from "pdf-lib";

/** How a test bookmark names its page: an explicit destination, a /Dests name, a name-tree string, or a GoTo action. */
export type BookmarkLink = "dest" | "name" | "string" | "goto";

export interface TestBookmark {
  title: string;
  /** Zero-based page; none for a bookmark that leads nowhere. */
  page?: number;
  /** For "name" and "string": the key used (it must be among the document's destinations). */
  key?: string;
  link?: BookmarkLink;
  open?: boolean;
  uri?: string;
  children?: TestBookmark[];
}

export interface TestStructure {
  pages: number;
  outline?: TestBookmark[];
  labels?: Array<{ start: number; style?: string; prefix?: string; first?: number }>;
  /** Catalog /Dests entries: name → page. */
  dictDests?: Record<string, number>;
  /** /Names /Dests tree entries: string → page. */
  treeDests?: Record<string, number>;
  info?: Record<string, string>;
  xmp?: { text: string; compressed?: boolean };
  /** Link annotations: on page `on`, going to the name-tree string `to`. */
  links?: Array<{ on: number; to: string }>;
}

const MARK = PDFName.of("QuilletTestMark");

/**
 * A document with the given document-level structure. Pages carry the same marks as
 * makePdf ("page 1", …), so tests can tell which page a destination reaches.
 */
export async function makeStructured(spec: TestStructure): Promise<Uint8Array> {
  const doc = await PDFDocument.create({ updateMetadata: false });
  const context = doc.context;
  const font = await doc.embedFont(StandardFonts.Helvetica);
  const pages = Array.from({ length: spec.pages }, (_, i) => {
    const page = doc.addPage([300, 400]);
    page.node.set(MARK, PDFString.of(`page ${i + 1}`));
    page.drawText(`page ${i + 1}`, { x: 20, y: 40, size: 12, font });
    return page;
  });
  const dest = (page: number) => context.obj([pages[page].ref, PDFName.of("XYZ"), 0, 400, null]);

  if (spec.dictDests) {
    const dests = PDFDict.withContext(context);
    for (const [name, page] of Object.entries(spec.dictDests)) dests.set(PDFName.of(name), dest(page));
    doc.catalog.set(PDFName.of("Dests"), context.register(dests));
  }
  if (spec.treeDests) {
    const names = PDFArray.withContext(context);
    for (const name of Object.keys(spec.treeDests).sort()) {
      names.push(PDFString.of(name));
      names.push(context.obj({ D: dest(spec.treeDests[name]) }));
    }
    doc.catalog.set(PDFName.of("Names"), context.obj({ Dests: context.register(context.obj({ Names: names })) }));
  }
  if (spec.outline) {
    const root = context.nextRef();
    const [first, last, count] = writeBookmarks(doc, spec.outline, root, dest);
    context.assign(root, context.obj({ Type: "Outlines", First: first, Last: last, Count: count }));
    doc.catalog.set(PDFName.of("Outlines"), root);
  }
  if (spec.labels) {
    const nums: unknown[] = [];
    for (const range of spec.labels) {
      const label = context.obj({});
      if (range.style) label.set(PDFName.of("S"), PDFName.of(range.style));
      if (range.prefix) label.set(PDFName.of("P"), PDFHexString.fromText(range.prefix));
      if (range.first) label.set(PDFName.of("St"), PDFNumber.of(range.first));
      nums.push(range.start, label);
    }
    doc.catalog.set(PDFName.of("PageLabels"), context.obj({ Nums: context.obj(nums as never) }));
  }
  for (const link of spec.links ?? []) {
    const annot = context.register(context.obj({ Type: "Annot", Subtype: "Link", Rect: [10, 10, 100, 30], Border: [0, 0, 0], A: { S: "GoTo", D: PDFString.of(link.to) } }));
    pages[link.on].node.set(PDFName.of("Annots"), context.obj([annot]));
  }
  if (spec.info) {
    const info = context.obj({});
    for (const [key, value] of Object.entries(spec.info)) info.set(PDFName.of(key), PDFHexString.fromText(value));
    context.trailerInfo.Info = context.register(info);
  }
  if (spec.xmp) {
    const bytes = new TextEncoder().encode(spec.xmp.text);
    const stream = spec.xmp.compressed
      ? context.stream(deflateSync(bytes), { Type: "Metadata", Subtype: "XML", Filter: "FlateDecode" })
      : context.stream(bytes, { Type: "Metadata", Subtype: "XML" });
    doc.catalog.set(PDFName.of("Metadata"), context.register(stream));
  }
  return doc.save({ useObjectStreams: false });
}

function writeBookmarks(doc: PDFDocument, items: readonly TestBookmark[], parent: PDFRef, dest: (page: number) => PDFArray): [PDFRef, PDFRef, number] {
  const context = doc.context;
  const refs = items.map(() => context.nextRef());
  let shown = 0;
  items.forEach((item, i) => {
    const dict = context.obj({ Title: PDFHexString.fromText(item.title), Parent: parent });
    if (i > 0) dict.set(PDFName.of("Prev"), refs[i - 1]);
    if (i + 1 < refs.length) dict.set(PDFName.of("Next"), refs[i + 1]);
    shown++;
    if (item.children?.length) {
      const [first, last, count] = writeBookmarks(doc, item.children, refs[i], dest);
      dict.set(PDFName.of("First"), first);
      dict.set(PDFName.of("Last"), last);
      const open = item.open ?? true;
      dict.set(PDFName.of("Count"), PDFNumber.of(open ? count : -count));
      if (open) shown += count;
    }
    if (item.page !== undefined) {
      const link = item.link ?? "dest";
      if (link === "dest") dict.set(PDFName.of("Dest"), dest(item.page));
      if (link === "goto") dict.set(PDFName.of("A"), context.obj({ S: "GoTo", D: dest(item.page) }));
      if (link === "name") dict.set(PDFName.of("Dest"), PDFName.of(item.key!));
      if (link === "string") dict.set(PDFName.of("Dest"), PDFString.of(item.key!));
    }
    if (item.uri) dict.set(PDFName.of("A"), context.obj({ S: "URI", URI: PDFString.of(item.uri) }));
    context.assign(refs[i], dict);
  });
  return [refs[0], refs[refs.length - 1], shown];
}
