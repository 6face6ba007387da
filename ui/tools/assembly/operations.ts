import type { PDFDocument } from "pdf-lib";
import { asPdfOperation, PdfOperationError } from "../shared/errors";
import { createPdf, loadPdf, savePdf } from "../shared/loadPdf";
import { fileToBytes, readAll, sourceName, type PdfSource } from "../shared/pdfSource";
import { addRotation, pageRotation, setPageRotation } from "../shared/rotation";
import { copyPagesInto } from "./pageCopier";
import { groupPlanByFile, type PagePlanEntry } from "./pagePlan";
import { carryPlanStructure, carryStructure, originsOf, type PageOrigin, type StructureSource } from "./structure/carryStructure";
import { refreshXmpInPlace } from "./structure/docInfoCarry";
import { keepsPageOrder, turnInPlace } from "./turnInPlace";

// Every operation returns the bytes of a complete new file and never changes its inputs.
// A document that cannot be loaded, an encrypted one under the default load, one without
// pages, or a page index outside the document fails the whole operation: nothing partial
// is returned.

export function pageCountOf(source: PdfSource): Promise<number> {
  return asPdfOperation("pageCountOf", async () => {
    const doc = await loadPdf(await fileToBytes(source), "default");
    return doc.getPageCount();
  });
}

/** All pages of the first file, then all pages of the second, and so on. */
export function mergePdfs(sources: readonly PdfSource[]): Promise<Uint8Array> {
  return asPdfOperation("mergePdfs", async () => {
    const inputs = await readAll(sources);
    const merged = await createPdf();
    const carried: StructureSource[] = [];
    let origins: PageOrigin[] = [];
    for (const [index, bytes] of inputs.entries()) {
      const doc = await loadPdf(bytes, "default");
      const copies = copyPagesInto(merged, doc, doc.getPageIndices());
      for (const page of copies) merged.addPage(page);
      carried.push({ doc, name: sourceName(sources[index]) });
      origins = origins.concat(originsOf(index, doc.getPageIndices()));
    }
    carryStructure(merged, carried, origins, { groupAppended: true });
    return savePdf(merged);
  });
}

/** A new document with the pages at these indices, in list order (repeats give repeated pages). */
export function copyPagesByIndex(source: PdfSource, indices: readonly number[]): Promise<Uint8Array> {
  return asPdfOperation("copyPagesByIndex", async () => {
    const doc = await loadPdf(await fileToBytes(source), "default");
    return savePdf(await documentWithPages(doc, indices));
  });
}

/** One page per plan entry, in plan order, each turned by the entry's extra rotation. */
export function buildFromPagePlan(sources: readonly PdfSource[], plan: readonly PagePlanEntry[]): Promise<Uint8Array> {
  return asPdfOperation("buildFromPagePlan", async () => {
    const inputs = await readAll(sources);
    const built = await createPdf();
    // Each file is loaded once and all of its planned pages copied together; the copies
    // are then laid out in plan order.
    const copiesByFile = new Map<number, ReturnType<typeof copyPagesInto>>();
    const docs = new Map<number, PDFDocument>();
    const groups = groupPlanByFile(plan);
    for (const [fileIndex, pageIndices] of groups) {
      const bytes = inputs[fileIndex];
      if (bytes === undefined) throw new PdfOperationError(`The plan names file ${fileIndex}, which was not given.`);
      const doc = await loadPdf(bytes, "default");
      // A plan that only turns one file's pages changes that file in place and keeps all of it.
      if (groups.size === 1 && keepsPageOrder(pageIndices, doc.getPageCount())) return savePdf(turnInPlace(doc, plan.map((entry) => entry.rotation)));
      docs.set(fileIndex, doc);
      copiesByFile.set(fileIndex, copyPagesInto(built, doc, pageIndices));
    }
    const used = new Map<number, number>();
    for (const entry of plan) {
      const next = used.get(entry.fileIndex) ?? 0;
      used.set(entry.fileIndex, next + 1);
      const page = copiesByFile.get(entry.fileIndex)![next];
      setPageRotation(page, addRotation(pageRotation(page), entry.rotation));
      built.addPage(page);
    }
    carryPlanStructure(built, docs, plan);
    return savePdf(built);
  });
}

/** The same document with every page turned by the angle; everything else is kept. */
export function rotateAllPages(source: PdfSource, angle: number): Promise<Uint8Array> {
  return asPdfOperation("rotateAllPages", async () => {
    const doc = await loadPdf(await fileToBytes(source), "default");
    for (const page of doc.getPages()) setPageRotation(page, addRotation(pageRotation(page), angle));
    refreshXmpInPlace(doc);
    return savePdf(doc);
  });
}

/** A new document with the pages last to first. Loads encrypted files as they are stored. */
export function reversePages(source: PdfSource): Promise<Uint8Array> {
  return asPdfOperation("reversePages", async () => {
    const doc = await loadPdf(await fileToBytes(source), "ignore-encryption");
    return savePdf(await documentWithPages(doc, doc.getPageIndices().reverse()));
  });
}

/**
 * A new document holding copies of the given pages of `doc`, in list order, with the
 * bookmarks, page labels, named destinations and document information that still apply.
 */
export async function documentWithPages(doc: PDFDocument, indices: readonly number[]): Promise<PDFDocument> {
  const result = await createPdf();
  for (const page of copyPagesInto(result, doc, indices)) result.addPage(page);
  carryStructure(result, [{ doc }], originsOf(0, indices));
  return result;
}
