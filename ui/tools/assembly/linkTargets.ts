import {
  PDFArray,
  PDFDict,
  PDFHexString,
  PDFName,
  PDFNumber,
  PDFRef,
  PDFString,
  type PDFContext,
  type PDFDocument,
  type PDFObject,
} from "pdf-lib";
import { bytesKey, readNameTree } from "./structure/destinations";

const A = PDFName.of("A");
const D = PDFName.of("D");
const DEST = PDFName.of("Dest");
const DESTS = PDFName.of("Dests");
const GOTO = PDFName.of("GoTo");
const LINK = PDFName.of("Link");
const NAMES = PDFName.of("Names");
const NEXT = PDFName.of("Next");
const S = PDFName.of("S");
const SUBTYPE = PDFName.of("Subtype");

/**
 * "keep" leaves jumps by name as names (the caller carries the names that still lead
 * somewhere); "resolve" writes the page they lead to in their place, for a target that
 * carries no names at all.
 */
export type NamedJumps = "keep" | "resolve";

/** What becomes of a destination when only some pages are copied. */
type DestinationFate = { kind: "keep" } | { kind: "dead" } | { kind: "explicit"; dest: PDFArray };

/**
 * Decides what an annotation's jumps inside the document become when only some pages are
 * copied. A jump to a page that is not copied would land nowhere, so it is taken out,
 * whether it names the page itself or a named destination leading there; a link left with
 * nothing to do is dropped. Jumps by name to copied pages keep their names (the names
 * that still lead somewhere are carried with the document's structure). Source objects
 * are never changed: a rewritten annotation or action is a new dictionary for the copier
 * to copy.
 */
export class LinkTargets {
  private named: Map<string, PDFObject> | undefined;

  constructor(
    private readonly source: PDFDocument,
    private readonly pageRefs: readonly PDFRef[],
    private readonly namedJumps: NamedJumps = "keep",
  ) {}

  /** The annotation to copy in place of `annot`, or undefined to leave it out. */
  annotationForCopy(annot: PDFDict, keptPages: ReadonlySet<PDFRef>): PDFDict | undefined {
    const isLink = annot.get(SUBTYPE) === LINK;
    const replaced = new Map<PDFName, PDFObject | undefined>();
    if (isLink && annot.has(DEST)) {
      const fate = this.destinationFate(annot.get(DEST)!, keptPages);
      if (fate.kind === "dead") replaced.set(DEST, undefined);
      if (fate.kind === "explicit") replaced.set(DEST, fate.dest);
    }
    const action = annot.get(A);
    if (action !== undefined) {
      const pruned = this.prunedAction(action, keptPages, new Set());
      if (pruned !== action) replaced.set(A, pruned);
    }
    if (replaced.size === 0) return annot;
    const copy = withEntries(this.source.context, annot, replaced);
    if (isLink && !copy.has(DEST) && !copy.has(A)) return undefined;
    return copy;
  }

  /** The action chain without jumps to pages left out: the same object when nothing changes. */
  private prunedAction(value: PDFObject, keptPages: ReadonlySet<PDFRef>, seen: Set<PDFObject>): PDFObject | undefined {
    const context = this.source.context;
    const action = context.lookup(value);
    if (!(action instanceof PDFDict) || seen.has(action)) return value;
    seen.add(action);

    const replaced = new Map<PDFName, PDFObject | undefined>();
    let dead = false;
    if (action.get(S) === GOTO && action.has(D)) {
      const fate = this.destinationFate(action.get(D)!, keptPages);
      dead = fate.kind === "dead";
      if (fate.kind === "explicit") replaced.set(D, fate.dest);
    }

    const next = action.get(NEXT);
    let prunedNext: PDFObject | undefined = next;
    if (next !== undefined) {
      const nextValue = context.lookup(next);
      if (nextValue instanceof PDFArray) {
        const items = nextValue.asArray();
        const kept = items.map((item) => this.prunedAction(item, keptPages, seen)).filter((item) => item !== undefined);
        const unchanged = kept.length === items.length && kept.every((item, i) => item === items[i]);
        if (!unchanged) prunedNext = kept.length === 0 ? undefined : kept.length === 1 ? kept[0] : context.obj(kept);
      } else {
        prunedNext = this.prunedAction(next, keptPages, seen);
      }
      if (prunedNext !== next) replaced.set(NEXT, prunedNext);
    }

    if (dead) return prunedNext;
    if (replaced.size === 0) return value;
    return withEntries(context, action, replaced);
  }

  private destinationFate(value: PDFObject, keptPages: ReadonlySet<PDFRef>): DestinationFate {
    const context = this.source.context;
    const direct = context.lookup(value);
    const isName = direct instanceof PDFName || direct instanceof PDFString || direct instanceof PDFHexString;
    const explicit = isName ? this.resolveName(direct) : explicitArray(context, direct);
    const resolving = isName && this.namedJumps === "resolve";
    if (!explicit) {
      // Not a jump within this document, or a name that leads nowhere already; a name kept
      // where no names are carried would only say what it once led to.
      return resolving ? { kind: "dead" } : { kind: "keep" };
    }
    const target = explicit.get(0);
    if (target instanceof PDFRef) {
      if (!keptPages.has(target)) return { kind: "dead" };
      return resolving ? { kind: "explicit", dest: explicit } : { kind: "keep" };
    }
    if (target instanceof PDFNumber) {
      // Some writers give a page index instead of a page; readers take it as one, so it
      // becomes the page itself: its index changes in the result.
      const page = this.pageRefs[target.asNumber()];
      if (page === undefined || !keptPages.has(page)) return { kind: "dead" };
      if (isName && !resolving) return { kind: "keep" };
      return { kind: "explicit", dest: context.obj([page, ...explicit.asArray().slice(1)]) };
    }
    return { kind: "dead" };
  }

  private resolveName(name: PDFName | PDFString | PDFHexString): PDFArray | undefined {
    this.named ??= readNamedDestinations(this.source);
    const found = this.named.get(nameKey(name));
    return found === undefined ? undefined : explicitArray(this.source.context, this.source.context.lookup(found));
  }
}

function explicitArray(context: PDFContext, value: PDFObject | undefined): PDFArray | undefined {
  if (value instanceof PDFArray) return value;
  if (value instanceof PDFDict) {
    const inner = context.lookup(value.get(D));
    if (inner instanceof PDFArray) return inner;
  }
  return undefined;
}

function nameKey(name: PDFName | PDFString | PDFHexString): string {
  return name instanceof PDFName ? name.decodeText() : bytesKey(name.asBytes());
}

/** Every named destination: the old /Dests dictionary and the /Names /Dests name tree. */
function readNamedDestinations(doc: PDFDocument): Map<string, PDFObject> {
  const context = doc.context;
  const named = new Map<string, PDFObject>();
  const oldStyle = context.lookup(doc.catalog.get(DESTS));
  if (oldStyle instanceof PDFDict) {
    for (const [key, value] of oldStyle.entries()) named.set(key.decodeText(), value);
  }
  const names = context.lookup(doc.catalog.get(NAMES));
  const tree = names instanceof PDFDict ? context.lookup(names.get(DESTS)) : undefined;
  if (tree instanceof PDFDict) readNameTree(context, tree, named);
  return named;
}

/** A new direct dictionary with some entries replaced (undefined removes one). */
function withEntries(context: PDFContext, dict: PDFDict, replaced: ReadonlyMap<PDFName, PDFObject | undefined>): PDFDict {
  const copy = PDFDict.withContext(context);
  for (const [key, value] of dict.entries()) if (!replaced.has(key)) copy.set(key, value);
  for (const [key, value] of replaced) if (value !== undefined) copy.set(key, value);
  return copy;
}
