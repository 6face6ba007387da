import type { PDFDocument } from "pdf-lib";
import { carryDocInfo } from "./docInfoCarry";
import { SourceDestinations } from "./destinations";
import { placeNamedDests, renameLinkTargets, writeNamedDests } from "./namedDests";
import { readOutline, writeOutline } from "./outlineCarry";
import { placeOutline, type OutlineItem } from "./outlineTree";
import type { PageLabel } from "./pageLabels";
import { readPageLabels, writePageLabels } from "./pageLabelsCarry";

/** A loaded document whose pages went into the result; `name` is its file name, when it has one. */
export interface StructureSource {
  doc: PDFDocument;
  name?: string;
}

/** Where one page of the result came from: a source (its position in the list) and a page of it. */
export interface PageOrigin {
  source: number;
  page: number;
}

export interface CarryOptions {
  /**
   * Merging: the sources after the first keep their bookmarks under one top-level entry
   * each, named after the file, so the appended files stay apart from the document's own.
   */
  groupAppended?: boolean;
}

/**
 * Gives a new document, whose pages are copies of the sources' pages as `origins` lists
 * them, the sources' document structure: bookmarks, page labels and named destinations
 * that lead to pages in the result (repeated pages: the first copy), and the document
 * information and XMP packet of the first source. Everything is written as fresh objects
 * built from what the result keeps, so nothing about a page left out reaches the file.
 */
export function carryStructure(target: PDFDocument, sources: readonly StructureSource[], origins: readonly PageOrigin[], options: CarryOptions = {}): void {
  const pages = target.getPages();
  if (pages.length !== origins.length) throw new Error("Each page of the result needs its origin.");
  const pageRef = (index: number) => pages[index].ref;

  const firstCopy = sources.map(() => new Map<number, number>());
  origins.forEach((origin, index) => {
    const copies = firstCopy[origin.source];
    if (!copies.has(origin.page)) copies.set(origin.page, index);
  });
  const pageOf = (source: number, page: number) => firstCopy[source].get(page);
  const dests = sources.map((source) => new SourceDestinations(source.doc));

  const outline: OutlineItem[] = [];
  sources.forEach((source, index) => {
    const keepsAll = firstCopy[index].size === source.doc.getPageCount();
    const items = placeOutline(readOutline(source.doc, dests[index]), (page) => pageOf(index, page), keepsAll);
    const firstPage = origins.findIndex((origin) => origin.source === index);
    if (options.groupAppended && index > 0 && items.length > 0 && firstPage >= 0) {
      outline.push({ title: source.name ?? `Document ${index + 1}`, open: true, target: { page: firstPage, view: { fit: "Fit", args: [] } }, children: items });
    } else outline.push(...items);
  });
  writeOutline(target, outline, pageRef);

  const labels = sources.map((source) => readPageLabels(source.doc));
  if (labels.some((list) => list !== undefined)) {
    // Pages of a source without labels read as their place in the result, as they would
    // in a document without labels.
    const resultLabels = origins.map((origin, index): PageLabel => labels[origin.source]?.[origin.page] ?? { style: "D", number: index + 1 });
    writePageLabels(target, resultLabels);
  }

  const named = placeNamedDests(dests.map((source) => source.namedDests()), pageOf);
  writeNamedDests(target, named, pageRef);
  sources.forEach((_, index) => {
    const renames = new Map(named.filter((dest) => dest.source === index && dest.renamedFrom).map((dest) => [dest.renamedFrom!, dest.key]));
    renameLinkTargets(pages.filter((_, page) => origins[page].source === index), renames);
  });

  if (sources.length > 0) carryDocInfo(target, sources[0].doc);
}

/** The origins of result pages copied from one source, in the order of `pages`. */
export function originsOf(source: number, pages: readonly number[]): PageOrigin[] {
  return pages.map((page) => ({ source, page }));
}

/**
 * The structure of a result built from a page plan. `docs` holds each loaded file by its
 * index in the plan; the file with the lowest index counts as the first source.
 */
export function carryPlanStructure(target: PDFDocument, docs: ReadonlyMap<number, PDFDocument>, plan: ReadonlyArray<{ fileIndex: number; pageIndex: number }>): void {
  const fileIndices = [...docs.keys()].sort((a, b) => a - b);
  const position = new Map(fileIndices.map((fileIndex, index) => [fileIndex, index]));
  const origins = plan.map((entry) => ({ source: position.get(entry.fileIndex)!, page: entry.pageIndex }));
  carryStructure(target, fileIndices.map((fileIndex) => ({ doc: docs.get(fileIndex)! })), origins);
}
