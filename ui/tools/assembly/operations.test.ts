import "../testing/quietPdfLib";
import { PDFArray, PDFDict, PDFDocument, PDFName, PDFPageLeaf, PDFRef } from "pdf-lib";
import { describe, expect, test } from "vitest";
import { PdfOperationError } from "../shared/errors";
import { CLEAR_ENCRYPTED_FILES, CONTENT_ENCRYPTED_FILES, corpusFile, ENCRYPTED_FILES } from "../testing/corpus";
import { makePages, makePdf, pageMarks, pageRotations } from "../testing/makePdf";
import { drawnText } from "../testing/pdfjsText";
import { buildFromPagePlan, copyPagesByIndex, mergePdfs, pageCountOf, reversePages, rotateAllPages } from "./operations";

const load = (bytes: Uint8Array) => PDFDocument.load(bytes, { updateMetadata: false });

/** Objects in a saved file that are page dictionaries, reachable or not. */
async function pageObjectCount(bytes: Uint8Array): Promise<number> {
  const doc = await load(bytes);
  let count = 0;
  for (const [, object] of doc.context.enumerateIndirectObjects()) {
    if (object instanceof PDFPageLeaf || (object instanceof PDFDict && object.get(PDFName.of("Type")) === PDFName.of("Page"))) count++;
  }
  return count;
}

describe("page order", () => {
  test("copyPagesByIndex follows the list, repeats included", async () => {
    const source = await makePages(3);
    expect(await pageMarks(await copyPagesByIndex(source, [2, 0]))).toEqual(["page 3", "page 1"]);
    expect(await pageMarks(await copyPagesByIndex(source, [1, 1]))).toEqual(["page 2", "page 2"]);
  });

  test("mergePdfs appends every file's pages in list order", async () => {
    const first = await makePdf([{ size: [200, 200] }, { size: [210, 210] }]);
    const second = await makePdf([{ size: [300, 300] }]);
    const merged = await load(await mergePdfs([first, second, new Blob([first.slice()])]));
    expect(merged.getPages().map((p) => p.getWidth())).toEqual([200, 210, 300, 200, 210]);
  });

  test("reversePages turns the order around, and a single page stays single", async () => {
    expect(await pageMarks(await reversePages(await makePages(4)))).toEqual(["page 4", "page 3", "page 2", "page 1"]);
    expect(await pageMarks(await reversePages(await makePages(1)))).toEqual(["page 1"]);
  });

  test("buildFromPagePlan interleaves files in plan order and loads each once", async () => {
    const a = await makePdf([{ size: [100, 100] }, { size: [110, 110] }]);
    const b = await makePdf([{ size: [500, 500] }]);
    const built = await load(
      await buildFromPagePlan(
        [a, b],
        [
          { fileIndex: 1, pageIndex: 0, rotation: 0 },
          { fileIndex: 0, pageIndex: 1, rotation: 0 },
          { fileIndex: 0, pageIndex: 0, rotation: 0 },
          { fileIndex: 1, pageIndex: 0, rotation: 90 },
        ],
      ),
    );
    expect(built.getPages().map((p) => [p.getWidth(), p.getRotation().angle])).toEqual([
      [500, 0],
      [110, 0],
      [100, 0],
      [500, 90],
    ]);
  });
});

describe("rotation arithmetic", () => {
  test.each([
    { stored: 270, extra: 180, expected: 90 },
    { stored: 270, extra: 0, expected: 270 },
    { stored: -90, extra: 0, expected: -90 },
    { stored: -90, extra: 90, expected: 0 },
    { stored: -90, extra: 270, expected: 180 },
    { stored: 90, extra: 270, expected: 0 },
    { stored: 450, extra: 0, expected: 90 },
  ])("buildFromPagePlan: stored $stored plus $extra gives $expected", async ({ stored, extra, expected }) => {
    const source = await makePdf([{ rotate: stored }]);
    expect(await pageRotations(await buildFromPagePlan([source], [{ fileIndex: 0, pageIndex: 0, rotation: extra }]))).toEqual([expected]);
  });

  test("a page planned twice becomes two pages turned independently", async () => {
    const source = await makePdf([{ rotate: 90 }]);
    const plan = [
      { fileIndex: 0, pageIndex: 0, rotation: 0 },
      { fileIndex: 0, pageIndex: 0, rotation: 180 },
    ];
    expect(await pageRotations(await buildFromPagePlan([source], plan))).toEqual([90, 270]);
  });

  test("rotateAllPages by 270 turns pages at 0 and 90 to 270 and 0", async () => {
    const source = await makePdf([{ rotate: 0 }, { rotate: 90 }]);
    expect(await pageRotations(await rotateAllPages(source, 270))).toEqual([270, 0]);
  });

  test("inherited rotations are counted, and the sign of a stored −90 is kept", async () => {
    // page_tree_inheritance: pages 1-2 inherit /Rotate 90, page 7 stores −90, page 8 overrides an inherited 90 with 0.
    const source = corpusFile("page_tree_inheritance.pdf");
    expect(await pageRotations(await rotateAllPages(source, 90))).toEqual([180, 180, 90, 0, 90, 270, 0, 90]);
    const plan = Array.from({ length: 8 }, (_, pageIndex) => ({ fileIndex: 0, pageIndex, rotation: 0 }));
    expect(await pageRotations(await buildFromPagePlan([source], plan))).toEqual([90, 90, 0, 270, 0, 180, -90, 0]);
  });
});

describe("what a copied page keeps", () => {
  test("inherited media box, crop box, rotation and resources are written into each copy", async () => {
    const bytes = corpusFile("page_tree_inheritance.pdf");
    const source = await load(bytes);
    const copied = await copyPagesByIndex(bytes, source.getPageIndices());
    const copy = await load(copied);
    copy.getPages().forEach((page, i) => {
      const original = source.getPage(i);
      expect(page.getMediaBox()).toEqual(original.getMediaBox());
      expect(page.getCropBox()).toEqual(original.getCropBox());
      expect(page.getRotation()).toEqual(original.getRotation());
      for (const key of ["MediaBox", "Resources"]) expect(page.node.get(PDFName.of(key)), `${key} of page ${i + 1}`).toBeDefined();
    });
    // The text still draws with its font: the resources came along.
    const before = await drawnText(bytes);
    const after = await drawnText(copied);
    expect(after.map((page) => page.map((run) => run.str))).toEqual(before.map((page) => page.map((run) => run.str)));
  });

  test("new documents carry bookmarks, labels and information but no other document-level structure; rotateAllPages keeps everything", async () => {
    const outlined = corpusFile("nested_outline.pdf");
    const labelled = corpusFile("labelled_pages.pdf");
    const form = corpusFile("prefilled_f1040.pdf");
    for (const bytes of [await mergePdfs([outlined, labelled, form]), await copyPagesByIndex(labelled, [0, 1]), await reversePages(outlined)]) {
      const doc = await load(bytes);
      expect(doc.catalog.get(PDFName.of("Outlines"))).toBeDefined();
      const names = doc.catalog.lookupMaybe(PDFName.of("Names"), PDFDict);
      for (const tree of ["EmbeddedFiles", "JavaScript"]) expect(names?.get(PDFName.of(tree)), tree).toBeUndefined();
    }
    const merged = await load(await mergePdfs([outlined, labelled, form]));
    expect(merged.getPageCount()).toBe(9 + 11 + 2);
    expect(merged.catalog.get(PDFName.of("PageLabels"))).toBeDefined();
    const rotated = await load(await rotateAllPages(outlined, 90));
    expect(rotated.catalog.get(PDFName.of("Outlines"))).toBeDefined();
  });

  test("only the chosen pages travel: no stray page copies through widgets or links", async () => {
    // Widgets point back to their page and, through the field tree, at widgets on the
    // other page; a naive copy drags those pages in as unreachable objects.
    const bytes = await copyPagesByIndex(corpusFile("prefilled_f1040.pdf"), [0]);
    expect(await pageObjectCount(bytes)).toBe(1);
    const doc = await load(bytes);
    const page = doc.getPage(0);
    const annots = page.node.lookup(PDFName.of("Annots"), PDFArray);
    expect(annots.size()).toBeGreaterThan(0);
    for (const ref of annots.asArray()) {
      const annot = doc.context.lookup(ref as PDFRef, PDFDict);
      const back = annot.get(PDFName.of("P"));
      if (back) expect(back).toBe(page.ref);
    }
  });

  test("repeated pages do not share annotations", async () => {
    const bytes = await copyPagesByIndex(corpusFile("issue14438.pdf"), [0, 0]);
    const doc = await load(bytes);
    const [first, second] = doc.getPages().map((p) => p.node.lookup(PDFName.of("Annots"), PDFArray).asArray());
    expect(first.length).toBeGreaterThan(0);
    expect(first.length).toBe(second.length);
    const shared = first.filter((ref) => second.includes(ref));
    expect(shared).toEqual([]);
  });

  test("copying keeps a result small: shared resources of one source are written once", async () => {
    const source = corpusFile("tracemonkey_500pages.pdf");
    const all = await copyPagesByIndex(source, Array.from({ length: 500 }, (_, i) => i));
    expect(all.length).toBeLessThan(source.length * 1.5);
  });
});

describe("results", () => {
  test("record the assembly library as producer and the time of the operation", async () => {
    const started = Date.now();
    const doc = await load(await mergePdfs([await makePages(1)]));
    expect(doc.getProducer()).toMatch(/pdf-lib/);
    expect(doc.getCreator()).toMatch(/pdf-lib/);
    expect(doc.getModificationDate()!.getTime()).toBeGreaterThanOrEqual(Math.floor(started / 1000) * 1000);
  });

  test("inputs are left as they were", async () => {
    const source = await makePdf([{ rotate: 90 }, {}]);
    const copy = source.slice();
    await rotateAllPages(source, 90);
    await buildFromPagePlan([source], [{ fileIndex: 0, pageIndex: 1, rotation: 90 }]);
    await reversePages(source);
    expect(source).toEqual(copy);
  });

  test("pageCountOf reads blobs and bytes", async () => {
    expect(await pageCountOf(await makePages(3))).toBe(3);
    expect(await pageCountOf(new Blob([corpusFile("tracemonkey.pdf").slice().buffer as ArrayBuffer]))).toBe(14);
  });
});

describe("refusals", () => {
  test.each(ENCRYPTED_FILES)("encrypted %s: every default load refuses it", async (file) => {
    const bytes = corpusFile(file);
    const plain = await makePages(1);
    const refusing: Array<() => Promise<unknown>> = [
      () => pageCountOf(bytes),
      () => mergePdfs([plain, bytes]),
      () => copyPagesByIndex(bytes, [0]),
      () => buildFromPagePlan([plain, bytes], [{ fileIndex: 1, pageIndex: 0, rotation: 0 }]),
      () => rotateAllPages(bytes, 90),
    ];
    for (const run of refusing) await expect(run()).rejects.toBeInstanceOf(PdfOperationError);
  });

  // Reversing copies objects as they are stored: pages copied out of really encrypted
  // content would come out unreadable, so only content stored in the clear is taken.
  test.each(CONTENT_ENCRYPTED_FILES)("encrypted %s: reversePages refuses content it cannot decrypt", async (file) => {
    await expect(reversePages(corpusFile(file))).rejects.toBeInstanceOf(PdfOperationError);
  });

  test.each(CLEAR_ENCRYPTED_FILES)("$file, encrypted with its content in the clear: reversePages keeps the text readable", async ({ file, password }) => {
    const before = await drawnText(corpusFile(file), password);
    const after = await drawnText(await reversePages(corpusFile(file)));
    expect(after[0].map((run) => run.str)).toEqual(before[0].map((run) => run.str));
    expect(after[0].length).toBeGreaterThan(0);
  });

  test.each([
    { what: "an index past the end", run: async () => copyPagesByIndex(await makePages(2), [2]) },
    { what: "a negative index", run: async () => copyPagesByIndex(await makePages(2), [-1]) },
    { what: "a plan naming a missing file", run: async () => buildFromPagePlan([await makePages(1)], [{ fileIndex: 1, pageIndex: 0, rotation: 0 }]) },
    { what: "an empty page list", run: async () => copyPagesByIndex(await makePages(2), []) },
  ])("$what fails cleanly", async ({ run }) => {
    await expect(run()).rejects.toBeInstanceOf(PdfOperationError);
  });
});
