import { PDFArray, PDFDict, PDFName, PDFRef, type PDFDocument, type PDFObject } from "pdf-lib";

const N = (name: string) => PDFName.of(name);
const NAMES = N("Names");
const JAVASCRIPT = N("JavaScript");
const EMBEDDED_FILES = N("EmbeddedFiles");
const AF = N("AF");
const AA = N("AA");
const OPEN_ACTION = N("OpenAction");
const ANNOTS = N("Annots");
const SUBTYPE = N("Subtype");
const FILE_ATTACHMENT = N("FileAttachment");
const POPUP = N("Popup");
const PARENT = N("Parent");
const IRT = N("IRT");

export interface HiddenContent {
  hasAttachments: boolean;
  hasJavaScript: boolean;
  hasAutoActions: boolean;
}

function asDict(doc: PDFDocument, value: PDFObject | undefined): PDFDict | undefined {
  const resolved = value instanceof PDFRef ? doc.context.lookup(value) : value;
  return resolved instanceof PDFDict ? resolved : undefined;
}

function asArray(doc: PDFDocument, value: PDFObject | undefined): PDFArray | undefined {
  const resolved = value instanceof PDFRef ? doc.context.lookup(value) : value;
  return resolved instanceof PDFArray ? resolved : undefined;
}

/** The catalog's /Names when it is a dictionary (some files carry an array or worse there). */
function namesDict(doc: PDFDocument): PDFDict | undefined {
  return asDict(doc, doc.catalog.get(NAMES));
}

/** The page dictionaries in page order. */
function pageNodes(doc: PDFDocument): PDFDict[] {
  return doc.getPages().map((page) => page.node);
}

/** A page's annotations, each resolved; elements that are not dictionaries (nulls, numbers) are left out. */
function annotationsOf(doc: PDFDocument, page: PDFDict): PDFDict[] {
  const annots = asArray(doc, page.get(ANNOTS));
  if (!annots) return [];
  return annots.asArray().flatMap((element) => asDict(doc, element) ?? []);
}

const isFileAttachment = (annotation: PDFDict) => annotation.get(SUBTYPE) === FILE_ATTACHMENT;

/** What a privacy clean-up's deep pass would remove: attachments, document JavaScript and automatic actions. */
export function detectHiddenContent(doc: PDFDocument): HiddenContent {
  const names = namesDict(doc);
  const catalog = doc.catalog;
  const found: HiddenContent = {
    hasJavaScript: names?.has(JAVASCRIPT) ?? false,
    hasAttachments: (names?.has(EMBEDDED_FILES) ?? false) || catalog.has(AF),
    hasAutoActions: catalog.has(OPEN_ACTION) || catalog.has(AA),
  };
  for (const page of pageNodes(doc)) {
    if (found.hasAttachments && found.hasAutoActions) break;
    found.hasAttachments ||= page.has(AF);
    found.hasAutoActions ||= page.has(AA);
    for (const annotation of annotationsOf(doc, page)) {
      found.hasAttachments ||= isFileAttachment(annotation);
      found.hasAutoActions ||= annotation.has(AA);
    }
  }
  return found;
}

/**
 * Removes embedded files, document JavaScript and automatic actions: from the name tree, the
 * catalog, every page and every annotation. File attachment annotations leave their page; so
 * do the pop-ups that belonged to them, and replies stop pointing at them, since either
 * link would keep the attached file in the saved document. Links and their actions stay.
 */
export function stripHiddenContent(doc: PDFDocument): void {
  const names = namesDict(doc);
  names?.delete(EMBEDDED_FILES);
  names?.delete(JAVASCRIPT);
  for (const key of [OPEN_ACTION, AA, AF]) doc.catalog.delete(key);

  for (const page of pageNodes(doc)) {
    page.delete(AA);
    page.delete(AF);
    const annots = asArray(doc, page.get(ANNOTS));
    if (!annots) continue;
    const elements = annots.asArray();
    const removed = new Set<PDFDict>(elements.flatMap((element) => {
      const annotation = asDict(doc, element);
      return annotation && isFileAttachment(annotation) ? [annotation] : [];
    }));
    const pointsAtRemoved = (annotation: PDFDict, key: PDFName) => {
      const target = asDict(doc, annotation.get(key));
      return target !== undefined && removed.has(target);
    };
    const kept = doc.context.obj([]);
    for (const element of elements) {
      const annotation = asDict(doc, element);
      if (annotation) {
        if (removed.has(annotation)) continue;
        if (annotation.get(SUBTYPE) === POPUP && pointsAtRemoved(annotation, PARENT)) continue;
        if (pointsAtRemoved(annotation, IRT)) annotation.delete(IRT);
        annotation.delete(AA);
      }
      kept.push(element);
    }
    page.set(ANNOTS, kept);
  }
}
