import {
  concatTransformationMatrix,
  drawObject,
  PDFArray,
  PDFDict,
  PDFName,
  PDFNumber,
  PDFRef,
  PDFStream,
  popGraphicsState,
  pushGraphicsState,
  type PDFDocument,
  type PDFField,
  type PDFPage,
} from "pdf-lib";

const AP = PDFName.of("AP");
const AS = PDFName.of("AS");
const N = PDFName.of("N");
const F = PDFName.of("F");
const RECT = PDFName.of("Rect");
const BBOX = PDFName.of("BBox");
const MATRIX = PDFName.of("Matrix");
const RESOURCES = PDFName.of("Resources");
const SUBTYPE = PDFName.of("Subtype");
const TYPE = PDFName.of("Type");
const FORM = PDFName.of("Form");
const XOBJECT = PDFName.of("XObject");
const ANNOTS = PDFName.of("Annots");
const PARENT = PDFName.of("Parent");
const KIDS = PDFName.of("Kids");
const ACROFORM = PDFName.of("AcroForm");
const FIELDS = PDFName.of("Fields");
const DR = PDFName.of("DR");

const HIDDEN = 1 << 1;
const NO_VIEW = 1 << 5;

/**
 * Draws each field's widgets into their pages and removes the form.
 *
 * pdf-lib's own flatten stops with an exception at the first widget whose page it cannot
 * find (a merged file whose widgets still name their old pages), leaving a half-flattened
 * document, and it leaves the widget annotations of multi-widget fields in the pages'
 * /Annots after deleting them. This version finds pages through the pages' /Annots
 * arrays, draws what it can, and always removes every widget and field.
 *
 * Each appearance is placed the way viewers place it: its bounding box, transformed by
 * its matrix, is fitted onto the widget's rectangle.
 */
export function flattenFields(doc: PDFDocument, fields: readonly PDFField[]): void {
  const owners = annotationOwners(doc);
  const removedWidgets = new Set<PDFDict>();
  const removedRefs = new Set<PDFRef>();
  const dr = doc.catalog.lookupMaybe(ACROFORM, PDFDict)?.get(DR);

  for (const field of fields) {
    for (const widget of field.acroField.getWidgets()) {
      const owner = owners.get(widget.dict);
      if (owner) {
        drawWidget(doc, owner.page, widget.dict, dr);
        removedRefs.add(owner.ref);
      }
      removedWidgets.add(widget.dict);
    }
    for (const ref of fieldObjects(doc, field)) removedRefs.add(ref);
  }

  for (const page of doc.getPages()) removeAnnotations(doc, page, removedWidgets);

  // Empty the form before detaching it: pdf-lib refreshes the appearances of the fields it
  // still lists when saving, and there are none left to refresh.
  const acroForm = doc.catalog.lookupMaybe(ACROFORM, PDFDict);
  acroForm?.set(FIELDS, doc.context.obj([]));
  doc.catalog.delete(ACROFORM);
  for (const ref of removedRefs) doc.context.delete(ref);
}

interface Owner {
  page: PDFPage;
  ref: PDFRef;
}

/** Every annotation dictionary that a page lists, with that page and its reference. */
function annotationOwners(doc: PDFDocument): Map<PDFDict, Owner> {
  const owners = new Map<PDFDict, Owner>();
  for (const page of doc.getPages()) {
    const annots = page.node.lookupMaybe(ANNOTS, PDFArray);
    if (!annots) continue;
    for (const item of annots.asArray()) {
      if (!(item instanceof PDFRef)) continue;
      const dict = doc.context.lookupMaybe(item, PDFDict);
      if (dict && !owners.has(dict)) owners.set(dict, { page, ref: item });
    }
  }
  return owners;
}

/** The field's own object, its widget kids and the parent fields above it. */
function fieldObjects(doc: PDFDocument, field: PDFField): PDFRef[] {
  const refs = [field.ref];
  const kids = field.acroField.dict.lookupMaybe(KIDS, PDFArray);
  for (const kid of kids?.asArray() ?? []) if (kid instanceof PDFRef) refs.push(kid);
  const seen = new Set<PDFDict>([field.acroField.dict]);
  let parentRef = field.acroField.dict.get(PARENT);
  while (parentRef instanceof PDFRef) {
    const parent = doc.context.lookupMaybe(parentRef, PDFDict);
    if (!parent || seen.has(parent)) break;
    seen.add(parent);
    refs.push(parentRef);
    parentRef = parent.get(PARENT);
  }
  return refs;
}

function removeAnnotations(doc: PDFDocument, page: PDFPage, removed: ReadonlySet<PDFDict>): void {
  const annots = page.node.lookupMaybe(ANNOTS, PDFArray);
  if (!annots) return;
  for (let i = annots.size() - 1; i >= 0; i--) {
    const dict = doc.context.lookupMaybe(annots.get(i), PDFDict);
    if (dict && removed.has(dict)) annots.remove(i);
  }
  if (annots.size() === 0) page.node.delete(ANNOTS);
}

/** The reference of the widget's normal appearance, for check boxes and radios the one of its current state. */
function normalAppearance(doc: PDFDocument, widget: PDFDict): PDFRef | undefined {
  const normal = widget.lookupMaybe(AP, PDFDict)?.get(N);
  const target = normal instanceof PDFRef ? doc.context.lookup(normal) : normal;
  if (target instanceof PDFStream) return normal instanceof PDFRef ? normal : undefined;
  // A dictionary of states, written directly into /AP by pdf-lib and many others.
  if (!(target instanceof PDFDict)) return undefined;
  const state = widget.get(AS);
  if (!(state instanceof PDFName)) return undefined;
  const stateAppearance = target.get(state);
  return stateAppearance instanceof PDFRef && doc.context.lookup(stateAppearance) instanceof PDFStream ? stateAppearance : undefined;
}

function drawWidget(doc: PDFDocument, page: PDFPage, widget: PDFDict, dr: unknown): void {
  const flags = widget.lookupMaybe(F, PDFNumber)?.asNumber() ?? 0;
  if (flags & (HIDDEN | NO_VIEW)) return;
  const appearanceRef = normalAppearance(doc, widget);
  const rect = numbers(doc, widget.get(RECT), 4);
  if (!appearanceRef || !rect) return;
  const appearance = doc.context.lookup(appearanceRef, PDFStream);

  const [rx0, ry0, rx1, ry1] = [Math.min(rect[0], rect[2]), Math.min(rect[1], rect[3]), Math.max(rect[0], rect[2]), Math.max(rect[1], rect[3])];
  const bbox = numbers(doc, appearance.dict.get(BBOX), 4) ?? [0, 0, rx1 - rx0, ry1 - ry0];
  const matrix = numbers(doc, appearance.dict.get(MATRIX), 6) ?? [1, 0, 0, 1, 0, 0];
  const [bx0, by0, bx1, by1] = transformedBounds(bbox, matrix);
  if (bx1 - bx0 <= 0 || by1 - by0 <= 0 || rx1 - rx0 <= 0 || ry1 - ry0 <= 0) return;

  // Appearance streams written by some tools leave out what a form XObject must carry,
  // or rely on the form's default resources for their fonts.
  if (!appearance.dict.has(BBOX)) appearance.dict.set(BBOX, doc.context.obj(bbox));
  if (!appearance.dict.has(SUBTYPE)) appearance.dict.set(SUBTYPE, FORM);
  if (!appearance.dict.has(TYPE)) appearance.dict.set(TYPE, XOBJECT);
  if (!appearance.dict.has(RESOURCES) && (dr instanceof PDFRef || dr instanceof PDFDict)) appearance.dict.set(RESOURCES, dr);

  const sx = (rx1 - rx0) / (bx1 - bx0);
  const sy = (ry1 - ry0) / (by1 - by0);
  const name = page.node.newXObject("FlatWidget", appearanceRef);
  page.pushOperators(
    pushGraphicsState(),
    concatTransformationMatrix(sx, 0, 0, sy, rx0 - bx0 * sx, ry0 - by0 * sy),
    drawObject(name),
    popGraphicsState(),
  );
}

function numbers(doc: PDFDocument, value: unknown, count: number): number[] | undefined {
  const array = value instanceof PDFRef ? doc.context.lookup(value) : value;
  if (!(array instanceof PDFArray) || array.size() !== count) return undefined;
  const result: number[] = [];
  for (let i = 0; i < count; i++) {
    const item = array.lookup(i);
    if (!(item instanceof PDFNumber)) return undefined;
    result.push(item.asNumber());
  }
  return result;
}

/** The axis-aligned bounds of a box after a transformation matrix. */
function transformedBounds([x0, y0, x1, y1]: number[], [a, b, c, d, e, f]: number[]): [number, number, number, number] {
  const corners = [
    [x0, y0],
    [x0, y1],
    [x1, y0],
    [x1, y1],
  ].map(([x, y]) => [a * x + c * y + e, b * x + d * y + f]);
  const xs = corners.map(([x]) => x);
  const ys = corners.map(([, y]) => y);
  return [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)];
}
