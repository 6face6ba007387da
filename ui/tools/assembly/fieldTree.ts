import { PDFArray, PDFDict, PDFName, PDFRef, type PDFDocument, type PDFObject } from "pdf-lib";

const ACRO_FORM = PDFName.of("AcroForm");
const ANNOTS = PDFName.of("Annots");
const FIELDS = PDFName.of("Fields");
const KIDS = PDFName.of("Kids");
const PARENT = PDFName.of("Parent");
const SUBTYPE = PDFName.of("Subtype");
const WIDGET = PDFName.of("Widget");
const T = PDFName.of("T");
const FT = PDFName.of("FT");

/**
 * Where a source document's annotations and form fields sit, read once per copy so that
 * each batch of pages can tell what belongs to it. A widget's /Parent leads to its field,
 * and a field's /Kids to every widget of that field and its siblings, on any page; this
 * index is what lets the copier stop at the pages it was asked for.
 */
export interface SourceLayout {
  /** The annotations listed by each page, keyed by the page's reference. */
  readonly annotsByPage: ReadonlyMap<PDFRef, readonly PDFRef[]>;
  /** Every annotation listed by any page. */
  readonly annotations: ReadonlySet<PDFRef>;
  /** Every node of the field tree: fields, their ancestors and widgets, listed in /Fields or reached from a page's widget. */
  readonly fieldNodes: ReadonlySet<PDFRef>;
  /** Each field node's parent field, when it has one. */
  readonly parentOf: ReadonlyMap<PDFRef, PDFRef>;
  /** Top-level fields in the order the form lists them. */
  readonly listedRoots: readonly PDFRef[];
  /** The source's /AcroForm, when it has one. */
  readonly acroForm: PDFDict | undefined;
}

export function readSourceLayout(doc: PDFDocument): SourceLayout {
  const context = doc.context;
  const annotsByPage = new Map<PDFRef, PDFRef[]>();
  const annotations = new Set<PDFRef>();
  for (const page of doc.getPages()) {
    const refs = refsIn(context.lookup(page.node.get(ANNOTS)));
    annotsByPage.set(page.ref, refs);
    for (const ref of refs) annotations.add(ref);
  }

  const fieldNodes = new Set<PDFRef>();
  const parentOf = new Map<PDFRef, PDFRef>();
  const acroForm = asDict(context.lookup(doc.catalog.get(ACRO_FORM)));
  const listedRoots = acroForm ? refsIn(context.lookup(acroForm.get(FIELDS))) : [];

  // Down from the listed fields…
  const pending = [...listedRoots];
  while (pending.length > 0) {
    const ref = pending.pop()!;
    if (fieldNodes.has(ref)) continue;
    const node = asDict(context.lookup(ref));
    if (!node) continue;
    fieldNodes.add(ref);
    for (const kid of refsIn(context.lookup(node.get(KIDS)))) {
      if (!parentOf.has(kid)) parentOf.set(kid, ref);
      pending.push(kid);
    }
  }
  // …and up from every widget on a page, for forms whose /Fields misses some of them.
  for (const ref of annotations) {
    const annot = asDict(context.lookup(ref));
    if (!annot || annot.get(SUBTYPE) !== WIDGET) continue;
    let child = ref;
    let node: PDFDict | undefined = annot;
    while (node && !fieldNodes.has(child) && (isFieldLike(node) || child === ref)) {
      fieldNodes.add(child);
      const parent = node.get(PARENT);
      if (!(parent instanceof PDFRef)) break;
      if (!parentOf.has(child)) parentOf.set(child, parent);
      child = parent;
      node = asDict(context.lookup(parent));
    }
  }
  return { annotsByPage, annotations, fieldNodes, parentOf, listedRoots, acroForm };
}

/**
 * The field nodes that the given annotations need: each widget and its ancestors. Fields
 * whose widgets all sit elsewhere are not included, so their values stay behind.
 */
export function fieldNodesNeededBy(layout: SourceLayout, keptAnnotations: Iterable<PDFRef>): Set<PDFRef> {
  const needed = new Set<PDFRef>();
  for (const annot of keptAnnotations) {
    let ref: PDFRef | undefined = annot;
    while (ref && layout.fieldNodes.has(ref) && !needed.has(ref)) {
      needed.add(ref);
      ref = layout.parentOf.get(ref);
    }
  }
  return needed;
}

/**
 * The top-level fields among the needed nodes, in the order the source's form lists them,
 * then any the form forgot to list. A widget without a parent or a name of its own is a
 * plain annotation, not a field.
 */
export function neededRoots(layout: SourceLayout, needed: ReadonlySet<PDFRef>, context: PDFDocument["context"]): PDFRef[] {
  const roots: PDFRef[] = [];
  const seen = new Set<PDFRef>();
  for (const ref of layout.listedRoots) {
    if (needed.has(ref) && !seen.has(ref)) {
      roots.push(ref);
      seen.add(ref);
    }
  }
  for (const ref of needed) {
    if (seen.has(ref) || layout.parentOf.has(ref)) continue;
    const node = asDict(context.lookup(ref));
    if (node && (node.has(T) || node.has(FT))) {
      roots.push(ref);
      seen.add(ref);
    }
  }
  return roots;
}

function isFieldLike(node: PDFDict): boolean {
  return node.has(T) || node.has(FT) || node.has(KIDS) || node.get(SUBTYPE) === WIDGET;
}

function refsIn(value: PDFObject | undefined): PDFRef[] {
  if (!(value instanceof PDFArray)) return [];
  return value.asArray().filter((item): item is PDFRef => item instanceof PDFRef);
}

function asDict(value: PDFObject | undefined): PDFDict | undefined {
  return value instanceof PDFDict ? value : undefined;
}
