import "../testing/quietPdfLib";
import { PDFArray, PDFDict, PDFDocument, PDFName, PDFRef, PDFString, type PDFObject } from "pdf-lib";
import { describe, expect, test } from "vitest";
import { LINKS, makeLinkedPages } from "../testing/makeSpreadForm";
import { buildFromPagePlan, copyPagesByIndex, reversePages } from "./operations";

const load = (bytes: Uint8Array) => PDFDocument.load(bytes, { updateMetadata: false });

type Jump = number | "web" | `name:${string}`;

interface LinkSeen {
  what: string;
  /** Index of the result page each jump lands on, in chain order; "web" for a web address, "name:…" for a named destination. */
  jumps: Jump[];
}

/** The links of a result page, with where each of their jumps lands. */
async function linksOn(bytes: Uint8Array, pageIndex: number): Promise<LinkSeen[]> {
  const doc = await load(bytes);
  const pageRefs = doc.getPages().map((page) => page.ref);
  const landing = (dest: PDFObject | undefined): Jump => {
    const array = doc.context.lookup(dest);
    if (array instanceof PDFName) return `name:${array.decodeText()}`;
    if (array instanceof PDFString) return `name:${array.decodeText()}`;
    if (!(array instanceof PDFArray)) throw new Error(`not an explicit destination: ${String(dest)}`);
    const index = pageRefs.indexOf(array.get(0) as PDFRef);
    if (index < 0) throw new Error(`a destination that lands nowhere: ${array.toString()}`);
    return index;
  };
  const chain = (value: PDFObject | undefined, jumps: Jump[]): void => {
    const action = doc.context.lookup(value);
    if (action instanceof PDFArray) return action.asArray().forEach((item) => chain(item, jumps));
    if (!(action instanceof PDFDict)) return;
    const kind = action.get(PDFName.of("S"));
    if (kind === PDFName.of("GoTo")) jumps.push(landing(action.get(PDFName.of("D"))));
    if (kind === PDFName.of("URI")) jumps.push("web");
    chain(action.get(PDFName.of("Next")), jumps);
  };
  const annots = doc.getPage(pageIndex).node.lookupMaybe(PDFName.of("Annots"), PDFArray)?.asArray() ?? [];
  return annots.map((ref) => {
    const annot = doc.context.lookup(ref, PDFDict);
    const jumps: Jump[] = [];
    if (annot.has(PDFName.of("Dest"))) jumps.push(landing(annot.get(PDFName.of("Dest"))));
    chain(annot.get(PDFName.of("A")), jumps);
    return { what: annot.lookup(PDFName.of("Contents"), PDFString).decodeText(), jumps };
  });
}

describe("links to pages that were not copied", () => {
  test("pages 1 and 2 kept: jumps to page 3, by page or by name, are taken out; the rest stay", async () => {
    const result = await copyPagesByIndex(await makeLinkedPages(), [0, 1]);
    expect(await linksOn(result, 0)).toEqual([
      { what: "explicit to page 2", jumps: [1] },
      { what: "named (old dictionary) to page 2", jumps: ["name:second"] },
      { what: "GoTo page 3, then a web address", jumps: ["web"] },
      { what: "web address only", jumps: ["web"] },
    ]);
  });

  test("all pages reversed: every link stays and lands on the same page as before", async () => {
    const result = await reversePages(await makeLinkedPages());
    // Page 1 is now the last page; pages 2 and 3 are at indices 1 and 0.
    expect(await linksOn(result, 2)).toEqual([
      { what: "explicit to page 2", jumps: [1] },
      { what: "explicit to page 3", jumps: [0] },
      { what: "named (tree) to page 3", jumps: ["name:third"] },
      { what: "named (old dictionary) to page 2", jumps: ["name:second"] },
      { what: "GoTo page 3, then a web address", jumps: [0, "web"] },
      { what: "web address only", jumps: ["web"] },
      { what: "page index 2 (page 3)", jumps: [0] },
    ]);
    expect((await linksOn(result, 2)).map((link) => link.what)).toEqual([...LINKS]);
  });

  test("a link on a repeated page lands on a page copied only once", async () => {
    const result = await buildFromPagePlan(
      [await makeLinkedPages()],
      [0, 2, 0].map((pageIndex) => ({ fileIndex: 0, pageIndex, rotation: 0 })),
    );
    for (const pageIndex of [0, 2]) {
      expect((await linksOn(result, pageIndex)).find((link) => link.what === "explicit to page 3")).toEqual({ what: "explicit to page 3", jumps: [1] });
    }
  });
});
