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
import { renumberButtonStates } from "./buttonStates";
import { fieldNodesNeededBy, neededRoots, readSourceLayout, type SourceLayout } from "./fieldTree";
import { carryFields } from "./formCarry";
import { LinkTargets, type NamedJumps } from "./linkTargets";

const ANNOTS = PDFName.of("Annots");
const BUTTON = PDFName.of("Btn");
const FT = PDFName.of("FT");
const KIDS = PDFName.of("Kids");
const OPT = PDFName.of("Opt");
const PAGE_TYPE = PDFName.of("Page");
const PAGES_TYPE = PDFName.of("Pages");
const PARENT = PDFName.of("Parent");
const TYPE = PDFName.of("Type");

/** What one batch of pages may reach in its source. */
interface BatchScope {
  /** Where a reference to a source page goes: its copy in this batch, else its first copy, else nowhere. */
  readonly pageCopies: ReadonlyMap<PDFRef, PDFRef>;
  /** Every source page that is copied at all, in any batch. */
  readonly copiedPages: ReadonlySet<PDFRef>;
  /** Annotations and field nodes that belong to other pages: never copied, references to them dropped. */
  isLeftOut(ref: PDFRef): boolean;
  /** Annotations of the pages in this batch. */
  isKeptAnnotation(ref: PDFRef): boolean;
  /** Rewrites kept annotations whose jumps lead to pages left out. */
  readonly links: LinkTargets;
}

/**
 * Copies pages of one source document into a target document.
 *
 * pdf-lib's own copyPages follows every reference it meets. Widget annotations point back
 * to their page (/P) and, through the field tree, to the other fields and their widgets on
 * every other page; links and actions point at other pages. Following them would drag
 * whole extra pages, and the form values typed on them, into the result as unreachable
 * objects that are still written to the file. This copier maps a reference to a copied
 * page onto its copy and drops references to any other page, page-tree node, annotation
 * of another page, or field without a widget on the copied pages, so a result holds
 * exactly the pages asked for and only the form fields they show. Jumps to pages left
 * out are taken out of links and actions on the way (LinkTargets).
 *
 * What a copy keeps: the page's own dictionary and everything it refers to, with the
 * inheritable attributes (resources, media box, crop box, rotation) written into the
 * copy itself and the parent link removed. Objects shared by the pages of one batch
 * (fonts, images, shared content) are copied once.
 */
class PageBatchCopier {
  private readonly copies = new Map<PDFRef, PDFRef>();
  private readonly afterCopy: Array<() => void> = [];

  constructor(
    private readonly src: PDFContext,
    private readonly dest: PDFContext,
    private readonly scope: BatchScope,
  ) {}

  copyPage(srcPage: PDFPage): PDFPageLeaf {
    const map = new Map<PDFName, PDFObject>();
    for (const [key, value] of srcPage.node.entries()) {
      if (key === PARENT) continue;
      const copied = key === ANNOTS ? this.copyAnnots(value) : this.copyValue(value);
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

  /** The copy of any source value under this batch's rules (undefined when it is left out). */
  copyValue(value: PDFObject): PDFObject | undefined {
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

  /** The page's annotations, less those left out (a link whose every jump led to a page left out). */
  private copyAnnots(value: PDFObject): PDFArray | undefined {
    const annots = this.src.lookup(value);
    if (!(annots instanceof PDFArray)) return undefined;
    const copy = PDFArray.withContext(this.dest);
    for (const item of annots.asArray()) {
      const copied = item instanceof PDFDict ? this.copyAnnotation(item) : this.copyValue(item);
      if (copied !== undefined) copy.push(copied);
    }
    return copy;
  }

  private copyAnnotation(annot: PDFDict): PDFDict | undefined {
    const forCopy = this.scope.links.annotationForCopy(annot, this.scope.copiedPages);
    return forCopy && this.copyDict(forCopy);
  }

  private copyDict(dict: PDFDict): PDFDict {
    const copy = PDFDict.withContext(this.dest);
    const kids = this.src.lookup(dict.get(KIDS));
    const keptKids = kids instanceof PDFArray ? this.copyKids(kids) : undefined;
    for (const [key, item] of dict.entries()) {
      let copied: PDFObject | undefined;
      if (key === KIDS && keptKids) copied = keptKids.array;
      else if (key === OPT && keptKids && dict.get(FT) === BUTTON) copied = this.copyButtonOptions(item, keptKids.kept, copy, keptKids.array);
      else copied = this.copyValue(item);
      if (copied !== undefined) copy.set(key, copied);
    }
    return copy;
  }

  /** A field's kids keep only what this batch copies: no holes where other pages' widgets were. */
  private copyKids(kids: PDFArray): { array: PDFArray; kept: boolean[] } {
    const array = PDFArray.withContext(this.dest);
    const kept = kids.asArray().map((kid) => {
      const copied = this.copyValue(kid);
      if (copied !== undefined) array.push(copied);
      return copied !== undefined;
    });
    return { array, kept };
  }

  /**
   * A check box's or radio group's export values, one per kid, follow the kids that were
   * kept; states named by position are renumbered once the kids are copied (finish).
   */
  private copyButtonOptions(value: PDFObject, keptKids: readonly boolean[], field: PDFDict, kids: PDFArray): PDFObject | undefined {
    const options = this.src.lookup(value);
    if (!(options instanceof PDFArray) || options.size() !== keptKids.length || keptKids.every(Boolean)) return this.copyValue(value);
    const oldPositions = keptKids.flatMap((kept, position) => (kept ? [position] : []));
    this.afterCopy.push(() => renumberButtonStates(this.dest, field, kids.asArray(), oldPositions));
    return this.copyValue(this.src.obj(oldPositions.map((position) => options.get(position))));
  }

  /** Work that needs every object of the batch in place: call once the pages are copied. */
  finish(): void {
    for (const task of this.afterCopy.splice(0)) task();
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
    const page = this.scope.pageCopies.get(ref);
    if (page) return page;
    const known = this.copies.get(ref);
    if (known) return known;
    if (this.scope.isLeftOut(ref)) return undefined;
    const target = this.src.lookup(ref);
    if (target === undefined || isPageTreeNode(target)) return undefined;
    // Annotations are rewritten on their way, whoever reaches them first (their page or a popup).
    const isAnnotation = this.scope.isKeptAnnotation(ref) && target instanceof PDFDict;
    const annotation = isAnnotation ? this.scope.links.annotationForCopy(target, this.scope.copiedPages) : target;
    if (annotation === undefined) return undefined;
    const copyRef = this.dest.nextRef();
    this.copies.set(ref, copyRef); // before descending: the object may refer back to itself
    const copied = this.copyValue(annotation);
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
 * the copies are returned unattached and the caller must add every one of them, because
 * the form fields of the copied pages join the target's form at once. Each source is
 * copied in one pass so shared resources are written once. An index listed twice gives
 * two fully independent pages: later occurrences are copied in further passes, so no
 * annotation ends up on two pages, and their form fields are renamed like those of any
 * other form joining the target.
 */
export interface CopyOptions {
  /**
   * Source pages that the caller replaces by pages of its own, by zero-based index: jumps
   * to them from the copied pages land on the replacement, whose reference is given here.
   */
  standIns?: ReadonlyMap<number, PDFRef>;
  /** "resolve" turns jumps by name into jumps to the page, for a target that gets no named destinations. */
  namedJumps?: NamedJumps;
}

export function copyPagesInto(target: PDFDocument, source: PDFDocument, indices: readonly number[], options: CopyOptions = {}): PDFPage[] {
  const srcPages = source.getPages();
  for (const index of indices) {
    if (!Number.isInteger(index) || index < 0 || index >= srcPages.length) {
      throw new PdfOperationError(`Page index ${index} is outside a document of ${srcPages.length} pages.`);
    }
  }

  const occurrences = new Map<number, number>();
  const passes: number[][] = []; // positions in `indices`, per pass
  indices.forEach((index, position) => {
    const pass = occurrences.get(index) ?? 0;
    occurrences.set(index, pass + 1);
    (passes[pass] ??= []).push(position);
  });
  // Every copy's reference is reserved first, so a jump from a later copy can land on an earlier one.
  const reserved = indices.map(() => target.context.nextRef());
  const firstCopyOf = new Map<PDFRef, PDFRef>();
  for (const position of passes[0] ?? []) firstCopyOf.set(srcPages[indices[position]].ref, reserved[position]);
  for (const [index, standIn] of options.standIns ?? []) {
    const page = srcPages[index];
    if (page && !firstCopyOf.has(page.ref)) firstCopyOf.set(page.ref, standIn);
  }
  const copiedPages = new Set(firstCopyOf.keys());

  const layout = readSourceLayout(source);
  const links = new LinkTargets(source, srcPages.map((page) => page.ref), options.namedJumps);
  const result = new Array<PDFPage>(indices.length);
  for (const positions of passes) {
    const pageCopies = new Map(firstCopyOf);
    for (const position of positions) pageCopies.set(srcPages[indices[position]].ref, reserved[position]);
    const keptAnnots = positions.flatMap((position) => layout.annotsByPage.get(srcPages[indices[position]].ref) ?? []);
    const neededFields = fieldNodesNeededBy(layout, keptAnnots);
    const scope = batchScope(layout, pageCopies, copiedPages, new Set(keptAnnots), neededFields, links);
    const copier = new PageBatchCopier(source.context, target.context, scope);
    for (const position of positions) {
      const leaf = copier.copyPage(srcPages[indices[position]]);
      target.context.assign(reserved[position], leaf);
      result[position] = PDFPage.of(leaf, reserved[position], target);
    }
    copier.finish();
    const roots = neededRoots(layout, neededFields, source.context);
    carryFields(target, layout.acroForm, roots, (value) => copier.copyValue(value));
  }
  return result;
}

function batchScope(
  layout: SourceLayout,
  pageCopies: ReadonlyMap<PDFRef, PDFRef>,
  copiedPages: ReadonlySet<PDFRef>,
  keptAnnots: ReadonlySet<PDFRef>,
  neededFields: ReadonlySet<PDFRef>,
  links: LinkTargets,
): BatchScope {
  return {
    pageCopies,
    copiedPages,
    links,
    isKeptAnnotation: (ref) => keptAnnots.has(ref),
    isLeftOut: (ref) => !keptAnnots.has(ref) && !neededFields.has(ref) && (layout.annotations.has(ref) || layout.fieldNodes.has(ref)),
  };
}
