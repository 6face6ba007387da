import { PDFArray, PDFDict, PDFHexString, PDFName, PDFString, type PDFDocument, type PDFObject, type PDFPage, type PDFRef } from "pdf-lib";
import { byteString, bytesKey, writeDest, type NamedDest } from "./destinations";

const key = (name: string) => PDFName.of(name);

/** A named destination placed in the result: its key there and its result page. */
export interface PlacedNamedDest extends NamedDest {
  /** Which source it came from. */
  source: number;
  /** The key the source used, when a clash with an earlier source gave it a new one. */
  renamedFrom?: string;
}

/**
 * Keeps the named destinations whose page is in the result, moved onto its first copy
 * there. Sources are taken in order; a key an earlier source already uses gets a free
 * "-{n}" suffix (n counting the source from 1), so each input's links keep their own targets.
 */
export function placeNamedDests(perSource: ReadonlyArray<readonly NamedDest[]>, pageOf: (source: number, page: number) => number | undefined): PlacedNamedDest[] {
  const owner = new Map<string, number>();
  const placed: PlacedNamedDest[] = [];
  perSource.forEach((dests, source) => {
    const kept = dests.flatMap((dest) => {
      const page = pageOf(source, dest.dest.page);
      return page === undefined ? [] : [{ ...dest, dest: { page, view: dest.dest.view } }];
    });
    const renames = new Map<string, string>();
    for (const dest of kept) {
      const earlier = owner.get(dest.key);
      if (earlier === undefined || earlier === source) continue;
      if (!renames.has(dest.key)) {
        let suffix = source + 1;
        let name = `${dest.key}-${suffix}`;
        while (owner.has(name) || kept.some((other) => other.key === name)) name = `${dest.key}-${++suffix}`;
        renames.set(dest.key, name);
      }
    }
    for (const dest of kept) {
      const renamed = renames.get(dest.key);
      const entry: PlacedNamedDest = renamed ? { ...dest, key: renamed, renamedFrom: dest.key, source } : { ...dest, source };
      owner.set(entry.key, source);
      placed.push(entry);
    }
  });
  return placed;
}

/** Writes the catalog's /Dests dictionary and the /Names /Dests tree as fresh objects. */
export function writeNamedDests(target: PDFDocument, dests: readonly PlacedNamedDest[], pageRef: (page: number) => PDFRef): void {
  const context = target.context;
  const dictEntries = dests.filter((dest) => dest.form === "dict");
  if (dictEntries.length > 0) {
    const dict = PDFDict.withContext(context);
    for (const dest of dictEntries) dict.set(PDFName.of(dest.key), writeDest(context, pageRef(dest.dest.page), dest.dest.view));
    target.catalog.set(key("Dests"), context.register(dict));
  }
  const treeEntries = dests.filter((dest) => dest.form === "tree").sort((a, b) => (a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
  if (treeEntries.length > 0) {
    const names = PDFArray.withContext(context);
    for (const dest of treeEntries) {
      names.push(byteString(dest.key));
      names.push(writeDest(context, pageRef(dest.dest.page), dest.dest.view));
    }
    const tree = context.register(context.obj({ Names: names }));
    target.catalog.set(key("Names"), context.obj({ Dests: tree }));
  }
}

/**
 * Points the links on these result pages at the new names of renamed destinations: a
 * link's /Dest, or the /D of its GoTo action, when it names one of them.
 */
export function renameLinkTargets(pages: readonly PDFPage[], renames: ReadonlyMap<string, string>): void {
  if (renames.size === 0) return;
  for (const page of pages) {
    const context = page.doc.context;
    const annots = context.lookup(page.node.get(key("Annots")));
    if (!(annots instanceof PDFArray)) continue;
    for (const item of annots.asArray()) {
      const annot = context.lookup(item);
      if (!(annot instanceof PDFDict)) continue;
      renameIn(annot, "Dest", renames);
      const action = context.lookup(annot.get(key("A")));
      if (action instanceof PDFDict && context.lookup(action.get(key("S"))) === key("GoTo")) renameIn(action, "D", renames);
    }
  }
}

function renameIn(dict: PDFDict, entry: string, renames: ReadonlyMap<string, string>): void {
  const value: PDFObject | undefined = dict.context.lookup(dict.get(key(entry)));
  if (value instanceof PDFName) {
    const renamed = renames.get(value.decodeText());
    if (renamed) dict.set(key(entry), PDFName.of(renamed));
  } else if (value instanceof PDFString || value instanceof PDFHexString) {
    const renamed = renames.get(bytesKey(value.asBytes()));
    if (renamed) dict.set(key(entry), byteString(renamed));
  }
}
