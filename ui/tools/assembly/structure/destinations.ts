import {
  PDFArray,
  PDFDict,
  PDFHexString,
  PDFName,
  PDFNull,
  PDFNumber,
  PDFRef,
  PDFString,
  type PDFContext,
  type PDFDocument,
  type PDFObject,
} from "pdf-lib";
import type { DestView, PageDest } from "./outlineTree";

const FITS = new Set(["XYZ", "Fit", "FitH", "FitV", "FitR", "FitB", "FitBH", "FitBV"]);
const DEFAULT_VIEW: DestView = { fit: "XYZ", args: [null, null, null] };
// Name trees in real files are shallow; anything deeper is damaged or built to loop.
const MAX_TREE_DEPTH = 32;

/** A named destination as the source stores it: in the catalog's /Dests dictionary (keyed by names) or in the /Names /Dests tree (keyed by strings). */
export interface NamedDest {
  form: "dict" | "tree";
  /** The key's bytes, one character per byte. */
  key: string;
  dest: PageDest;
}

/**
 * Reads destinations of one source document as plain data: explicit destinations, named
 * ones (both stores) and GoTo actions, each turned into a page index of that document and
 * a view. Anything that leads to no page of the document reads as undefined.
 */
export class SourceDestinations {
  private readonly pageIndexByRef = new Map<PDFRef, number>();
  private readonly dictDests = new Map<string, PDFObject>();
  private readonly treeDests = new Map<string, PDFObject>();

  constructor(private readonly doc: PDFDocument) {
    doc.getPages().forEach((page, index) => {
      if (!this.pageIndexByRef.has(page.ref)) this.pageIndexByRef.set(page.ref, index);
    });
    const dests = doc.catalog.lookup(PDFName.of("Dests"));
    if (dests instanceof PDFDict) {
      for (const [key, value] of dests.entries()) this.dictDests.set(key.decodeText(), value);
    }
    const names = doc.catalog.lookup(PDFName.of("Names"));
    const tree = names instanceof PDFDict ? names.lookup(PDFName.of("Dests")) : undefined;
    if (tree instanceof PDFDict) readNameTree(doc.context, tree, this.treeDests, new Set(), 0);
  }

  /** Every named destination that leads to a page of this document, dictionary entries first. */
  namedDests(): NamedDest[] {
    const found: NamedDest[] = [];
    for (const [form, store] of [["dict", this.dictDests], ["tree", this.treeDests]] as const) {
      for (const [key, value] of store) {
        const dest = this.explicit(this.lookup(value));
        if (dest) found.push({ form, key, dest });
      }
    }
    return found;
  }

  /** Where a /Dest value leads: an explicit array, a name or string naming one, or a dictionary with /D. */
  destination(value: PDFObject | undefined): PageDest | undefined {
    const resolved = this.lookup(value);
    if (resolved instanceof PDFName) return this.explicit(this.lookup(this.dictDests.get(resolved.decodeText()) ?? this.treeDests.get(resolved.decodeText())));
    if (resolved instanceof PDFString || resolved instanceof PDFHexString) {
      const key = bytesKey(resolved.asBytes());
      return this.explicit(this.lookup(this.treeDests.get(key) ?? this.dictDests.get(key)));
    }
    return this.explicit(resolved);
  }

  /** Where a GoTo action leads; undefined for every other kind of action. */
  actionDestination(action: PDFObject | undefined): PageDest | undefined {
    const dict = this.lookup(action);
    if (!(dict instanceof PDFDict) || dict.lookup(PDFName.of("S")) !== PDFName.of("GoTo")) return undefined;
    return this.destination(dict.get(PDFName.of("D")));
  }

  lookup(value: PDFObject | undefined): PDFObject | undefined {
    return value instanceof PDFRef ? this.doc.context.lookup(value) : value;
  }

  private explicit(value: PDFObject | undefined): PageDest | undefined {
    let array = value;
    if (array instanceof PDFDict) array = this.lookup(array.get(PDFName.of("D")));
    if (!(array instanceof PDFArray) || array.size() === 0) return undefined;
    const first = array.get(0);
    let page: number | undefined;
    if (first instanceof PDFRef) page = this.pageIndexByRef.get(first);
    else if (first instanceof PDFNumber && Number.isInteger(first.asNumber()) && first.asNumber() >= 0 && first.asNumber() < this.doc.getPageCount()) page = first.asNumber();
    if (page === undefined) return undefined;
    return { page, view: this.view(array) };
  }

  private view(array: PDFArray): DestView {
    const fit = this.lookup(array.get(1));
    if (!(fit instanceof PDFName) || !FITS.has(fit.decodeText())) return DEFAULT_VIEW;
    const args: Array<number | null> = [];
    for (let i = 2; i < array.size(); i++) {
      const arg = this.lookup(array.get(i));
      args.push(arg instanceof PDFNumber && Number.isFinite(arg.asNumber()) ? arg.asNumber() : null);
    }
    return { fit: fit.decodeText(), args };
  }
}

function readNameTree(context: PDFContext, node: PDFDict, into: Map<string, PDFObject>, seen: Set<PDFDict>, depth: number): void {
  if (seen.has(node) || depth > MAX_TREE_DEPTH) return;
  seen.add(node);
  const names = node.lookup(PDFName.of("Names"));
  if (names instanceof PDFArray) {
    for (let i = 0; i + 1 < names.size(); i += 2) {
      const key = context.lookup(names.get(i));
      if ((key instanceof PDFString || key instanceof PDFHexString) && !into.has(bytesKey(key.asBytes()))) into.set(bytesKey(key.asBytes()), names.get(i + 1));
    }
  }
  const kids = node.lookup(PDFName.of("Kids"));
  if (kids instanceof PDFArray) {
    for (let i = 0; i < kids.size(); i++) {
      const kid = context.lookup(kids.get(i));
      if (kid instanceof PDFDict) readNameTree(context, kid, into, seen, depth + 1);
    }
  }
}

/** Bytes as a string of one character per byte, so keys compare as the file stores them. */
export function bytesKey(bytes: Uint8Array): string {
  let key = "";
  for (const byte of bytes) key += String.fromCharCode(byte);
  return key;
}

/** A fresh explicit destination array in the target: [page /Fit args…]. */
export function writeDest(context: PDFContext, page: PDFRef, view: DestView): PDFArray {
  const array = PDFArray.withContext(context);
  array.push(page);
  array.push(PDFName.of(view.fit));
  for (const arg of view.args) array.push(arg === null ? PDFNull : PDFNumber.of(arg));
  return array;
}

/**
 * A text string for a fresh object. pdf-lib writes literal strings without escaping, so
 * anything beyond plain printable ASCII, and any parenthesis or backslash, goes as UTF-16 hex.
 */
export function textString(text: string): PDFString | PDFHexString {
  return /^[\x20-\x27\x2a-\x5b\x5d-\x7e]*$/.test(text) ? PDFString.of(text) : PDFHexString.fromText(text);
}

/** A byte string (one character per byte) as a fresh hex string, its bytes unchanged. */
export function byteString(key: string): PDFHexString {
  let hex = "";
  for (let i = 0; i < key.length; i++) hex += key.charCodeAt(i).toString(16).padStart(2, "0");
  return PDFHexString.of(hex);
}
