import "../../testing/quietPdfLib";
import { existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { inflateSync } from "node:zlib";
import { PDFArray, PDFDict, PDFDocument, PDFHexString, PDFName, PDFRawStream, PDFString } from "pdf-lib";
import { describe, expect, test } from "vitest";
import { makeStructured, type TestStructure } from "../../testing/makeStructured";
import { pageMarks } from "../../testing/makePdf";
import { outlineLines, readStructure } from "../../testing/pdfjsStructure";
import { savedBytesContain } from "../../testing/savedBytes";
import { buildFromPagePlan, copyPagesByIndex, mergePdfs, reversePages, rotateAllPages } from "../operations";

const load = (bytes: Uint8Array) => PDFDocument.load(bytes, { updateMetadata: false });

// Five pages; bookmarks reach them through every kind of destination, with some on pages
// that an extraction of pages 1, 3 and 4 leaves out.
const BOOK: TestStructure = {
  pages: 5,
  dictDests: { ScopeName: 3, DroppedName: 1 },
  treeDests: { "kept-string": 2, "RemovedStringTarget": 4 },
  outline: [
    {
      title: "Intro",
      page: 0,
      children: [
        { title: "Background of the removed page", page: 1, children: [{ title: "Deep", page: 2, link: "goto" }] },
        { title: "Scope", page: 3, link: "name", key: "ScopeName" },
      ],
    },
    { title: "Secret chapter", page: 4, children: [{ title: "Lifted", page: 3, link: "string", key: "kept-string" }] },
    { title: "Closed part", page: 3, open: false, children: [{ title: "Leaf A", page: 2 }, { title: "Leaf removed", page: 1 }] },
    { title: "Website", uri: "https://example.org/a(b)" },
  ],
};

describe("bookmarks", () => {
  test("entries to kept pages stay in order and nesting on their new pages; the others go, their children lifted", async () => {
    const result = await copyPagesByIndex(await makeStructured(BOOK), [0, 2, 3]);
    const { outline } = await readStructure(result);
    expect(outlineLines(outline)).toEqual(["Intro→1", "  Deep→2", "  Scope→3", "Lifted→2", "Closed part→3", "  Leaf A→2", "Website→-"]);
    expect(outline[0].count).toBe(2);
    expect(outline[2].count).toBe(-1);
    expect(outline[3].url).toBe("https://example.org/a(b)");
    const root = (await load(result)).catalog.lookup(PDFName.of("Outlines"), PDFDict);
    expect(root.get(PDFName.of("Count"))?.toString()).toBe("6"); // four top-level items and open Intro's two children
    for (const gone of ["Background of the removed page", "Secret chapter", "Leaf removed", "DroppedName", "RemovedStringTarget"]) {
      expect(savedBytesContain(result, gone), gone).toBe(false);
    }
  });

  test("a repeated page takes its bookmarks on its first copy; reversing keeps every bookmark", async () => {
    const source = await makeStructured({ pages: 3, outline: [{ title: "Two (b) \\ c", page: 1 }, { title: "Één", page: 0 }] });
    const repeated = await readStructure(await copyPagesByIndex(source, [2, 1, 0, 1]));
    expect(outlineLines(repeated.outline)).toEqual(["Two (b) \\ c→2", "Één→3"]);
    const reversed = await readStructure(await reversePages(source));
    expect(outlineLines(reversed.outline)).toEqual(["Two (b) \\ c→2", "Één→3"]);
  });

  test("merge appends each file's bookmarks under an entry named after the file", async () => {
    const first = await makeStructured({ pages: 2, outline: [{ title: "Own", page: 1 }] });
    const second = await makeStructured({ pages: 2, outline: [{ title: "Appended", page: 1, children: [{ title: "Child", page: 0 }] }] });
    const plain = await makeStructured({ pages: 1 });
    const merged = await mergePdfs([new File([first.slice()], "open.pdf"), plain, new File([second.slice()], "chapter two.pdf")]);
    expect(outlineLines((await readStructure(merged)).outline)).toEqual(["Own→2", "chapter two.pdf→4", "  Appended→5", "    Child→4"]);
  });

  test("damaged outlines that loop end the walk instead of hanging", async () => {
    const doc = await load(await makeStructured({ pages: 2, outline: [{ title: "A", page: 0 }, { title: "B", page: 1 }] }));
    const root = doc.catalog.lookup(PDFName.of("Outlines"), PDFDict);
    const last = doc.context.lookup(root.get(PDFName.of("Last")), PDFDict);
    last.set(PDFName.of("Next"), root.get(PDFName.of("First"))!);
    const looped = await doc.save();
    expect(outlineLines((await readStructure(await copyPagesByIndex(looped, [1]))).outline)).toEqual(["B→1"]);
  });
});

describe("page labels", () => {
  const LABELLED: TestStructure = {
    pages: 10,
    labels: [
      { start: 0, style: "r" },
      { start: 3, style: "D" },
      { start: 6, style: "A", prefix: "Annex ", first: 3 },
      { start: 8, prefix: "Cover" },
    ],
  };

  test.each([
    { what: "extracting pages out of order", run: (bytes: Uint8Array) => copyPagesByIndex(bytes, [5, 0, 7, 8, 9, 2]), pages: [5, 0, 7, 8, 9, 2] },
    { what: "reversing", run: (bytes: Uint8Array) => reversePages(bytes), pages: [9, 8, 7, 6, 5, 4, 3, 2, 1, 0] },
    {
      what: "an organised plan with a turn",
      run: (bytes: Uint8Array) => buildFromPagePlan([bytes], [4, 3, 6].map((pageIndex) => ({ fileIndex: 0, pageIndex, rotation: 90 }))),
      pages: [4, 3, 6],
    },
  ])("$what: every kept page reads the label it had", async ({ run, pages }) => {
    const source = await makeStructured(LABELLED);
    const before = (await readStructure(source)).labels!;
    expect(before).toEqual(["i", "ii", "iii", "1", "2", "3", "Annex C", "Annex D", "Cover", "Cover"]);
    const after = (await readStructure(await run(source))).labels;
    expect(after).toEqual(pages.map((page) => before[page]));
  });

  test("merge: pages of a file without labels read as their place in the result", async () => {
    const labelled = await makeStructured({ pages: 2, labels: [{ start: 0, style: "R" }] });
    const plain = await makeStructured({ pages: 2 });
    expect((await readStructure(await mergePdfs([plain, labelled]))).labels).toEqual(["1", "2", "I", "II"]);
  });

  test("documents without labels get none", async () => {
    const result = await load(await mergePdfs([await makeStructured({ pages: 2 }), await makeStructured({ pages: 1 })]));
    expect(result.catalog.get(PDFName.of("PageLabels"))).toBeUndefined();
  });
});

describe("named destinations", () => {
  test("names to kept pages stay, in their own store, on the new pages; the others are gone", async () => {
    const result = await copyPagesByIndex(await makeStructured(BOOK), [3, 0, 2]);
    expect((await readStructure(result)).dests).toEqual({ ScopeName: 0, "kept-string": 2 });
    const doc = await load(result);
    expect(doc.catalog.lookup(PDFName.of("Dests"), PDFDict).has(PDFName.of("ScopeName"))).toBe(true);
  });

  test("merge: a name both files use is renamed in the second, and its links follow", async () => {
    const first = await makeStructured({ pages: 1, treeDests: { shared: 0 } });
    const second = await makeStructured({ pages: 2, treeDests: { shared: 1 }, links: [{ on: 0, to: "shared" }] });
    const merged = await mergePdfs([first, second]);
    const { dests } = await readStructure(merged);
    expect(dests).toEqual({ shared: 0, "shared-2": 2 });
    const doc = await load(merged);
    const annots = doc.getPage(1).node.lookup(PDFName.of("Annots"), PDFArray);
    const action = doc.context.lookup(annots.get(0), PDFDict).lookup(PDFName.of("A"), PDFDict);
    expect(action.lookup(PDFName.of("D"), PDFString, PDFHexString).decodeText()).toBe("shared-2");
  });
});

describe("document information and XMP", () => {
  const XMP = `<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?><x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"><rdf:Description rdf:about="" xmlns:xmp="http://ns.adobe.com/xap/1.0/" xmlns:pdf="http://ns.adobe.com/pdf/1.3/" xmp:ModifyDate="2001-01-01T00:00:00Z"><pdf:Producer>Old Producer</pdf:Producer><dc:title>Kept title</dc:title></rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end="w"?>`;
  const INFO = { Title: "Annual report", Author: "Ann Author", Subject: "Figures", Keywords: "money, year", Creator: "Writer 9", Producer: "Old Producer" };

  test.each([{ compressed: false }, { compressed: true }])("kept from the first input, with this operation's producer and dates (XMP compressed: $compressed)", async ({ compressed }) => {
    const first = await makeStructured({ pages: 2, info: INFO, xmp: { text: XMP, compressed } });
    const other = await makeStructured({ pages: 1, info: { Title: "Other title" } });
    const started = Math.floor(Date.now() / 1000) * 1000;
    for (const result of [await copyPagesByIndex(first, [1]), await mergePdfs([first, other]), await reversePages(first)]) {
      const doc = await load(result);
      expect([doc.getTitle(), doc.getAuthor(), doc.getSubject(), doc.getKeywords(), doc.getCreator()]).toEqual([INFO.Title, INFO.Author, INFO.Subject, INFO.Keywords, INFO.Creator]);
      expect(doc.getProducer()).toMatch(/pdf-lib/);
      expect(doc.getModificationDate()!.getTime()).toBeGreaterThanOrEqual(started);
      const stream = doc.context.lookup(doc.catalog.get(PDFName.of("Metadata")));
      if (!(stream instanceof PDFRawStream)) throw new Error("no XMP stream");
      const text = Buffer.from(stream.dict.has(PDFName.of("Filter")) ? inflateSync(stream.contents) : stream.contents).toString("utf8");
      expect(text).toContain("<dc:title>Kept title</dc:title>");
      expect(text).toContain(`<pdf:Producer>${doc.getProducer()}</pdf:Producer>`);
      expect(text).toContain(`xmp:ModifyDate="${doc.getModificationDate()!.toISOString().replace(/\.\d{3}Z$/, "Z")}"`);
      expect(savedBytesContain(result, "Other title")).toBe(false);
    }
  });
});

describe("a plan that only turns pages changes the document in place", () => {
  test("the XMP copy of a document turned in place follows its new producer and date", async () => {
    const xmp = `<x><pdf:Producer>Old</pdf:Producer><xmp:ModifyDate>2001-01-01T00:00:00Z</xmp:ModifyDate></x>`;
    for (const turned of [
      await rotateAllPages(await makeStructured({ pages: 1, xmp: { text: xmp } }), 90),
      await buildFromPagePlan([await makeStructured({ pages: 1, xmp: { text: xmp, compressed: true } })], [{ fileIndex: 0, pageIndex: 0, rotation: 90 }]),
    ]) {
      const doc = await load(turned);
      const stream = doc.context.lookup(doc.catalog.get(PDFName.of("Metadata")));
      if (!(stream instanceof PDFRawStream)) throw new Error("no XMP stream");
      expect(Buffer.from(stream.contents).toString("utf8")).toBe(
        `<x><pdf:Producer>${doc.getProducer()}</pdf:Producer><xmp:ModifyDate>${doc.getModificationDate()!.toISOString().replace(/\.\d{3}Z$/, "Z")}</xmp:ModifyDate></x>`,
      );
      expect(savedBytesContain(turned, "2001-01-01T00:00:00Z")).toBe(false);
    }
  });

  test("everything is kept, the turns are applied; a plan that moves a page rebuilds", async () => {
    const source = await makeStructured({ ...BOOK, info: { Title: "Whole" } });
    const doc = await load(source);
    doc.catalog.set(PDFName.of("QuilletKeepMe"), PDFString.of("catalog entry"));
    const marked = await doc.save();
    const turned = await buildFromPagePlan([marked], [0, 1, 2, 3, 4].map((pageIndex) => ({ fileIndex: 0, pageIndex, rotation: pageIndex === 1 ? 90 : 0 })));
    const result = await load(turned);
    expect(result.getPages().map((page) => page.getRotation().angle)).toEqual([0, 90, 0, 0, 0]);
    expect(result.catalog.get(PDFName.of("QuilletKeepMe"))).toBeDefined();
    expect(outlineLines((await readStructure(turned)).outline)).toEqual(outlineLines((await readStructure(source)).outline));
    const moved = await buildFromPagePlan([marked], [1, 0, 2, 3, 4].map((pageIndex) => ({ fileIndex: 0, pageIndex, rotation: 0 })));
    expect(await pageMarks(moved)).toEqual(["page 2", "page 1", "page 3", "page 4", "page 5"]);
    expect((await load(moved)).catalog.get(PDFName.of("QuilletKeepMe"))).toBeUndefined();
  });
});

// The shared corpus sits beside the repository; a clone without it skips these.
const CORPUS = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../../../../shared/corpus");
const corpusFile = async (name: string) => (await import("../../testing/corpus")).corpusFile(name);

describe.skipIf(!existsSync(path.join(CORPUS, "manifest.json")))("real files", () => {
  test("nested_outline.pdf, pages 1 and 3: only their bookmarks stay, nested as before", async () => {
    const result = await copyPagesByIndex(await corpusFile("nested_outline.pdf"), [0, 2]);
    expect(outlineLines((await readStructure(result)).outline)).toEqual(["1. Introduction→1", "  1.2 Motivation→2"]);
    for (const gone of ["1.1 Background", "2. Main Content", "3.2 Future Work"]) expect(savedBytesContain(result, gone), gone).toBe(false);
  });

  test("labelled_pages.pdf, pages picked across its four ranges: each keeps its label", async () => {
    const source = await corpusFile("labelled_pages.pdf");
    const pages = [0, 4, 8, 9, 2];
    const before = (await readStructure(source)).labels!;
    expect((await readStructure(await copyPagesByIndex(source, pages))).labels).toEqual(pages.map((page) => before[page]));
  });
});
