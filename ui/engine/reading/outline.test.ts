import { PDFDocument } from "pdf-lib";
import { beforeAll, describe, expect, it } from "vitest";
import { LINKED_PDF_OUTLINE, makeLinkedPdf } from "../../testing/linked-pdf.mjs";
import { withDocument } from "../library/load-document";
import { corpusBytes } from "../testing/corpus";
import { useNodePdfLibrary } from "../testing/node-library";
import type { OutlineEntry } from "../types";
import { destinationPage } from "./destinations";
import { readOutline } from "./outline";

beforeAll(() => {
  useNodePdfLibrary();
});

type Shape = { title: string; page: number | null; children: Shape[] };
const shape = (entries: OutlineEntry[]): Shape[] => entries.map((entry) => ({ title: entry.title, page: entry.page, children: shape(entry.children) }));

describe("readOutline", () => {
  it("gives the nested entries with the pages they lead to", async () => {
    const outline = await withDocument(await makeLinkedPdf(), (doc) => readOutline(doc));
    expect(shape(outline)).toEqual(LINKED_PDF_OUTLINE);
  });

  it("is empty for a document without an outline", async () => {
    const doc = await PDFDocument.create();
    doc.addPage();
    expect(await withDocument(await doc.save(), (loaded) => readOutline(loaded))).toEqual([]);
  });

  it("reads a real nested outline", async () => {
    const outline = await withDocument(corpusBytes("nested_outline.pdf"), (doc) => readOutline(doc));
    expect(outline.length).toBeGreaterThan(0);
    expect(outline.some((entry) => entry.children.length > 0)).toBe(true);
    const pages = (entries: OutlineEntry[]): (number | null)[] => entries.flatMap((entry) => [entry.page, ...pages(entry.children)]);
    expect(pages(outline).every((page) => page === null || (page >= 0 && page < 9))).toBe(true);
  });
});

describe("destinationPage", () => {
  const cases: [string, unknown, number | null][] = [
    ["a name in the catalog's destinations", "chapter2", 1],
    ["an unknown name", "nowhere", null],
    ["a page number where a reference belongs", [3, { name: "Fit" }], 3],
    ["a page number beyond the last page", [99, { name: "Fit" }], null],
    ["an empty destination", [], null],
    ["nothing", null, null],
  ];
  it.each(cases)("%s", async (_name, dest, expected) => {
    const page = await withDocument(await makeLinkedPdf(), (doc) => destinationPage(doc, dest as never));
    expect(page).toBe(expected);
  });
});
