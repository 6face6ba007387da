import {
  PDFArray,
  PDFDict,
  PDFName,
  PDFNull,
  PDFPage,
  PDFPageLeaf,
  PDFPageTree,
  PDFRawStream,
  PDFRef,
  PDFStream,
  type PDFContext,
  type PDFDocument,
  type PDFObject,
} from "pdf-lib";
import { PdfOperationError } from "../shared/errors";

const PAGE_TYPE = PDFName.of("Page");
const PAGES_TYPE = PDFName.of("Pages");
const PARENT = PDFName.of("Parent");
const TYPE = PDFName.of("Type");

/**
 * Copies pages of one source document into a target document.
 *
 * pdf-lib's own copyPages follows every reference it meets. Widget annotations point back
 * to their page (/P) and, through the field tree, to widgets on other pages; link
 * destinations point at other pages. Each of those references drags a whole extra page
 * (with its content) into the result as an unreachable object, and an annotation's /P
 * ends up naming that stray copy instead of the page it sits on. This copier maps a
 * reference to a page that is being copied onto its copy, and drops references to any
 * other page or page-tree node, so a result holds exactly the pages asked for.
 *
 * What a copy keeps: the page's own dictionary and everything it refers to, with the
 * inheritable attributes (resources, media box, crop box, rotation) written into the
 * copy itself and the parent link removed. Objects shared by the pages of one batch
 * (fonts, images, shared content) are copied once.
 */
class PageBatchCopier {
  private readonly copies = new Map<PDFRef, PDFRef>();

  constructor(
    private readonly src: PDFContext,
    private readonly dest: PDFContext,
    /** Source page references in this batch, each mapped to its reserved target reference. */
    private readonly pageRefs: ReadonlyMap<PDFRef, PDFRef>,
  ) {}

  copyPage(srcPage: PDFPage): PDFPageLeaf {
    const map = new Map<PDFName, PDFObject>();
    for (const [key, value] of srcPage.node.entries()) {
      if (key === PARENT) continue;
      const copied = this.copyValue(value);
      if (copied !== undefined) map.set(key, copied);
    }
    for (const name of PDFPageLeaf.InheritableEntries) {
      const key = PDFName.of(name);
      if (map.has(key)) continue;
      const inherited = srcPage.node.getInheritableAttribute(key);
      const copied = inherited === undefined ? undefined : this.copyValue(inherited);
      if (copied !== undefined) map.set(key, copied);
    }
    return PDFPageLeaf.fromMapWithContext(map, this.dest);
  }

  /** The copy of a value, or undefined when it named a page outside this batch. */
  private copyValue(value: PDFObject): PDFObject | undefined {
    if (value instanceof PDFRef) return this.copyRef(value);
    if (value instanceof PDFDict) return this.copyDict(value);
    if (value instanceof PDFArray) {
      const array = PDFArray.withContext(this.dest);
      for (const item of value.asArray()) array.push(this.copyValue(item) ?? PDFNull);
      return array;
    }
    if (value instanceof PDFStream) return this.copyStream(value);
    return value.clone(this.dest);
  }

  private copyDict(dict: PDFDict): PDFDict {
    const copy = PDFDict.withContext(this.dest);
    for (const [key, item] of dict.entries()) {
      const copied = this.copyValue(item);
      if (copied !== undefined) copy.set(key, copied);
    }
    return copy;
  }

  private copyStream(stream: PDFStream): PDFStream {
    const dict = this.copyDict(stream.dict);
    // Stream data is never written to after loading, so the copy can share the bytes.
    if (stream instanceof PDFRawStream) return PDFRawStream.of(dict, stream.contents);
    const copy = stream.clone(this.dest);
    for (const key of copy.dict.keys()) copy.dict.delete(key);
    for (const [key, item] of dict.entries()) copy.dict.set(key, item);
    return copy;
  }

  private copyRef(ref: PDFRef): PDFRef | undefined {
    const page = this.pageRefs.get(ref);
    if (page) return page;
    const known = this.copies.get(ref);
    if (known) return known;
    const target = this.src.lookup(ref);
    if (target === undefined || isPageTreeNode(target)) return undefined;
    const copyRef = this.dest.nextRef();
    this.copies.set(ref, copyRef); // before descending: the object may refer back to itself
    const copied = this.copyValue(target);
    this.dest.assign(copyRef, copied ?? PDFNull);
    return copyRef;
  }
}

function isPageTreeNode(object: PDFObject): boolean {
  if (object instanceof PDFPageLeaf || object instanceof PDFPageTree) return true;
  if (!(object instanceof PDFDict)) return false;
  const type = object.get(TYPE);
  return type === PAGE_TYPE || type === PAGES_TYPE;
}

/**
 * Copies the pages with the given zero-based indices, in list order, into the target;
 * the copies are returned unattached so the caller places them. Each source is copied in
 * one pass so shared resources are written once. An index listed twice gives two fully
 * independent pages: later occurrences are copied in further passes, so no annotation
 * ends up on two pages.
 */
export function copyPagesInto(target: PDFDocument, source: PDFDocument, indices: readonly number[]): PDFPage[] {
  const srcPages = source.getPages();
  for (const index of indices) {
    if (!Number.isInteger(index) || index < 0 || index >= srcPages.length) {
      throw new PdfOperationError(`Page index ${index} is outside a document of ${srcPages.length} pages.`);
    }
  }

  const result = new Array<PDFPage>(indices.length);
  const occurrences = new Map<number, number>();
  const passes: number[][] = []; // positions in `indices`, per pass
  indices.forEach((index, position) => {
    const pass = occurrences.get(index) ?? 0;
    occurrences.set(index, pass + 1);
    (passes[pass] ??= []).push(position);
  });

  for (const positions of passes) {
    const pageRefs = new Map<PDFRef, PDFRef>();
    for (const position of positions) pageRefs.set(srcPages[indices[position]].ref, target.context.nextRef());
    const copier = new PageBatchCopier(source.context, target.context, pageRefs);
    for (const position of positions) {
      const srcPage = srcPages[indices[position]];
      const ref = pageRefs.get(srcPage.ref)!;
      const leaf = copier.copyPage(srcPage);
      target.context.assign(ref, leaf);
      result[position] = PDFPage.of(leaf, ref, target);
    }
  }
  return result;
}
